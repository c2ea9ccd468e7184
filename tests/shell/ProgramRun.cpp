#include "tests/shell/ProgramRun.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ProgramRun::ProgramRun(std::vector<std::string> const& args, std::vector<std::string> const& extraEnv,
                       std::string const& workingFolder) {
    char const* exe = std::getenv("BRAKMOOR_EXE");
    if (!exe)
        return;
    char pattern[] = "/tmp/brakmoor-stderr-XXXXXX";
    int const errFd = mkstemp(pattern);
    if (errFd < 0)
        return;
    errPath = pattern;
    char outPattern[] = "/tmp/brakmoor-stdout-XXXXXX";
    int const outFd = mkstemp(outPattern);
    if (outFd < 0) {
        close(errFd);
        return;
    }
    outPath = outPattern;

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<std::string> settings = extraEnv;
    auto const namesHome = [](std::string const& e) { return e.rfind("XDG_DATA_HOME=", 0) == 0; };
    if (std::none_of(settings.begin(), settings.end(), namesHome)) {
        char homePattern[] = "/tmp/brakmoor-home-XXXXXX";
        if (mkdtemp(homePattern)) {
            ownHome = homePattern;
            settings.push_back("XDG_DATA_HOME=" + ownHome);
        }
    }
    for (std::string const& extra : settings) {
        std::string const name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(env, [&](std::string const& e) { return e.compare(0, name.size(), name) == 0; });
        if (extra.size() > name.size())
            env.push_back(extra);
    }

    std::vector<char*> argv{const_cast<char*>(exe)};
    for (std::string const& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid = fork();
    if (pid == 0) {
        dup2(errFd, STDERR_FILENO);
        dup2(outFd, STDOUT_FILENO);
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
            _exit(126);
        execve(exe, argv.data(), envp.data());
        _exit(127);
    }
    close(errFd);
    close(outFd);
}

ProgramRun::~ProgramRun() {
    if (pid > 0 && !status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (!errPath.empty())
        unlink(errPath.c_str());
    if (!outPath.empty())
        unlink(outPath.c_str());
    if (!ownHome.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownHome, ignored);
    }
}

std::optional<int> ProgramRun::wait(std::chrono::milliseconds timeout) {
    if (status || pid <= 0)
        return status;
    auto const end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return status;
        }
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ProgramRun::running() { return started() && !wait(std::chrono::milliseconds(0)); }

namespace {

std::string contents(std::string const& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}

std::string ProgramRun::standardError() const { return contents(errPath); }

std::string ProgramRun::standardOutput() const { return contents(outPath); }

std::string soakLines(std::string const& err) {
    std::string lines;
    size_t at = 0;
    while ((at = err.find("soak ", at)) != std::string::npos) {
        size_t end = err.find('\n', at);
        lines += err.substr(at, end - at + 1);
        at = end;
    }
    return lines;
}
