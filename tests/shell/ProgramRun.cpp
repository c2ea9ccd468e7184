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
    close(errFd);
    close(outFd);

    environment = runEnvironment(extraEnv, [&] {
        char homePattern[] = "/tmp/brakmoor-home-XXXXXX";
        if (mkdtemp(homePattern))
            ownHome = homePattern;
        return ownHome;
    });
    command.assign({exe});
    command.insert(command.end(), args.begin(), args.end());
    folder = workingFolder;
    start();
}

void ProgramRun::start() {
    int const errFd = open(errPath.c_str(), O_WRONLY | O_TRUNC);
    int const outFd = open(outPath.c_str(), O_WRONLY | O_TRUNC);
    if (errFd < 0 || outFd < 0) {
        close(errFd);
        close(outFd);
        return;
    }
    std::vector<char*> argv;
    for (std::string& a : command)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid = fork();
    if (pid == 0) {
        dup2(errFd, STDERR_FILENO);
        dup2(outFd, STDOUT_FILENO);
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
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
        status = waitForExit(pid, end);
        if (!status || retried || !leakCheckerBroke(status, standardError()))
            return status;
        // Once more from the same start, the save folder emptied.
        retried = true;
        status.reset();
        if (!ownHome.empty()) {
            std::error_code ignored;
            for (auto const& entry : std::filesystem::directory_iterator(ownHome, ignored))
                std::filesystem::remove_all(entry.path(), ignored);
        }
        start();
    }
}

bool ProgramRun::running() { return started() && !wait(std::chrono::milliseconds(0)); }

std::string ProgramRun::standardError() const { return fileContents(errPath); }

std::string ProgramRun::standardOutput() const { return fileContents(outPath); }

bool ProgramRun::waitForError(std::string const& text, std::chrono::milliseconds timeout) {
    auto const end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Asked before the text, so that what it said before it ended is read.
        bool const ended = !running();
        if (standardError().find(text) != std::string::npos)
            return true;
        if (ended || std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> runEnvironment(std::vector<std::string> settings,
                                        std::function<std::string()> const& ownHome) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    auto const namesHome = [](std::string const& e) { return e.rfind("XDG_DATA_HOME=", 0) == 0; };
    if (std::none_of(settings.begin(), settings.end(), namesHome)) {
        std::string const home = ownHome();
        if (!home.empty())
            settings.push_back("XDG_DATA_HOME=" + home);
    }
    for (std::string const& extra : settings) {
        std::string const name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(env, [&](std::string const& e) { return e.compare(0, name.size(), name) == 0; });
        if (extra.size() > name.size())
            env.push_back(extra);
    }
    return env;
}

std::optional<int> waitForExit(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid)
            return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ProgramRun::stop(int signal) {
    endsFromOutside();
    if (pid > 0)
        kill(pid, signal);
}

std::string fileContents(std::string const& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The leak checker of the sanitizer build now and then crashes in its own
// thread as the game exits (about one run in several hundred here, with
// software GL); that says nothing of the game, whose work was done.
bool leakCheckerBroke(std::optional<int> status, std::string const& err) {
    return status == 1 && err.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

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
