#include "tests/capture/RunConditions.h"

#include "tests/shell/ProgramRun.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <set>
#include <signal.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The game's command line and environment, made before forking. The run
// saves into a folder of its own, so that runs at the same time never share
// a save file.
struct Launch {
    std::vector<std::string> strings;
    std::vector<char*> argv;
    std::vector<char*> envp;

    Launch(std::vector<std::string> const& args, std::vector<std::string> const& env,
           std::filesystem::path const& folder) {
        char const* built = std::getenv("BRAKMOOR_EXE");
        strings.emplace_back(built ? built : "");
        strings.insert(strings.end(), args.begin(), args.end());
        size_t const argc = strings.size();
        std::vector<std::string> const environment = runEnvironment(env, [&] {
            std::filesystem::create_directories(folder / "save");
            return (folder / "save").string();
        });
        strings.insert(strings.end(), environment.begin(), environment.end());
        for (size_t i = 0; i < strings.size(); ++i)
            (i < argc ? argv : envp).push_back(strings[i].data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
    }
    char const* exe() const { return argv[0]; }
};

// A run still going at the time limit is killed.
std::optional<int> reap(pid_t pid) {
    std::optional<int> const status = waitForExit(pid, Clock::now() + RunLimit);
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return status;
}

// The entries of a folder before a run, so that a run made once more starts
// from the same folder: what the first one left there would change what the
// second does (the movie's number, for one).
class FolderStart {
public:
    explicit FolderStart(std::filesystem::path const& folder) : folder(folder) {
        std::error_code ignored;
        for (auto const& entry : std::filesystem::directory_iterator(folder, ignored))
            entries.insert(entry.path());
    }
    void restore() const {
        std::error_code ignored;
        std::vector<std::filesystem::path> added;
        for (auto const& entry : std::filesystem::directory_iterator(folder, ignored))
            if (!entries.count(entry.path()))
                added.push_back(entry.path());
        for (std::filesystem::path const& path : added)
            std::filesystem::remove_all(path, ignored);
    }

private:
    std::filesystem::path folder;
    std::set<std::filesystem::path> entries;
};

// Whether a folder holds anything, with system calls only.
bool holdsAnything(char const* folder) {
    int const fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    alignas(8) char entries[4096];
    bool found = false;
    for (long n; !found && (n = syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0;) {
        for (long at = 0; at < n;) {
            // d_reclen at offset 16, d_name at 19, as linux_dirent64 lays them out.
            unsigned short length = 0;
            std::memcpy(&length, entries + at + 16, sizeof length);
            char const* name = entries + at + 19;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                found = true;
            at += length;
        }
    }
    close(fd);
    return found;
}

bool writeFile(char const* path, char const* text) {
    int const fd = open(path, O_WRONLY);
    if (fd < 0)
        return false;
    size_t const length = std::strlen(text);
    bool const ok = write(fd, text, length) == ssize_t(length);
    close(fd);
    return ok;
}

ConditionRun closeTerminalOnce(std::vector<std::string> const& args, std::vector<std::string> env,
                               std::filesystem::path const& folder, std::string const& cue,
                               std::function<bool()> const& ready) {
    // What the game prints after its terminal closed is lost, the leak
    // checker's last words with it: the sanitizer writes to a file instead,
    // unless the test sets its options itself.
    std::string const sanitizerLog = (folder / "sanitizer").string();
    char const* inherited = std::getenv("ASAN_OPTIONS");
    env.insert(env.begin(), "ASAN_OPTIONS=" + std::string(inherited ? inherited : "") + ":log_path=" + sanitizerLog);
    Launch launch(args, env, folder);
    std::string const where = folder.string();
    ConditionRun run;
    int terminal = -1;
    pid_t const pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0)
        return run;
    if (pid == 0) {
        if (chdir(where.c_str()) != 0)
            _exit(126);
        execve(launch.exe(), launch.argv.data(), launch.envp.data());
        _exit(127);
    }
    // Reading all along, so that the game never waits on a full terminal;
    // false once the game has closed its end.
    bool talking = true;
    auto const read = [&](std::chrono::milliseconds wait) {
        pollfd p{terminal, POLLIN, 0};
        if (poll(&p, 1, int(wait.count())) <= 0)
            return;
        char text[4096];
        ssize_t const n = ::read(terminal, text, sizeof text);
        if (n > 0)
            run.out.append(text, size_t(n));
        else
            talking = false;
    };
    for (auto const limit = Clock::now() + RunLimit;
         talking && run.out.find(cue) == std::string::npos && Clock::now() < limit;)
        read(std::chrono::milliseconds(100));
    for (auto const limit = Clock::now() + RunLimit; talking && !ready() && Clock::now() < limit;)
        read(std::chrono::milliseconds(10));
    close(terminal);
    run.status = reap(pid);
    std::string const logPath = sanitizerLog + "." + std::to_string(pid);
    run.out += fileContents(logPath);
    std::filesystem::remove(logPath);
    return run;
}

std::optional<ConditionRun> runWithSmallDiskOnce(std::vector<std::string> const& args,
                                                 std::vector<std::string> const& env,
                                                 std::filesystem::path const& folder, std::string const& small,
                                                 uint64_t bytes) {
    Launch launch(args, env, folder);
    std::string const where = folder.string();
    std::string const smallPath = (folder / small).string();
    std::filesystem::create_directories(smallPath);
    std::string const options = "size=" + std::to_string(bytes);
    std::string const uidMap = "0 " + std::to_string(getuid()) + " 1\n";
    std::string const gidMap = "0 " + std::to_string(getgid()) + " 1\n";
    std::string const outPath = (folder / "standard-output").string();
    std::string const errPath = (folder / "standard-error").string();
    int report[2];
    if (pipe(report) != 0)
        return std::nullopt;
    pid_t const pid = fork();
    if (pid == 0) {
        close(report[0]);
        // A mount namespace of its own, in a user namespace when not root.
        bool const root = geteuid() == 0;
        if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            _exit(125);
        if (!root && (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", uidMap.c_str()) ||
                      !writeFile("/proc/self/gid_map", gidMap.c_str())))
            _exit(125);
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("brakmoor-small", smallPath.c_str(), "tmpfs", 0, options.c_str()) != 0)
            _exit(125);
        pid_t const game = fork();
        if (game == 0) {
            int const out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int const err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
                chdir(where.c_str()) != 0)
                _exit(126);
            execve(launch.exe(), launch.argv.data(), launch.envp.data());
            _exit(127);
        }
        int raw = 0;
        waitpid(game, &raw, 0);
        int const result[2] = {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw),
                               holdsAnything(smallPath.c_str()) ? 1 : 0};
        _exit(write(report[1], result, sizeof result) == ssize_t(sizeof result) ? 0 : 124);
    }
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        return std::nullopt;
    }
    std::optional<int> const helper = reap(pid);
    int result[2] = {0, 0};
    bool const reported = helper == 0 && ::read(report[0], result, sizeof result) == ssize_t(sizeof result);
    close(report[0]);
    if (helper == 125)
        return std::nullopt;
    ConditionRun run;
    if (reported) {
        run.status = result[0];
        run.leftFiles = result[1] != 0;
    }
    run.out = fileContents(outPath);
    run.err = fileContents(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

} // namespace

// A run whose exit the sanitizer's leak checker broke is made once more, the
// whole of it, from the folder as it was.
ConditionRun runAndCloseTerminal(std::vector<std::string> const& args, std::vector<std::string> const& env,
                                 std::filesystem::path const& folder, std::string const& cue,
                                 std::function<bool()> const& ready) {
    FolderStart const start(folder);
    ConditionRun run = closeTerminalOnce(args, env, folder, cue, ready);
    if (!leakCheckerBroke(run.status, run.out))
        return run;
    start.restore();
    return closeTerminalOnce(args, env, folder, cue, ready);
}

std::optional<ConditionRun> runWithSmallDisk(std::vector<std::string> const& args, std::vector<std::string> const& env,
                                             std::filesystem::path const& folder, std::string const& small,
                                             uint64_t bytes) {
    FolderStart const start(folder);
    std::optional<ConditionRun> run = runWithSmallDiskOnce(args, env, folder, small, bytes);
    if (!run || !leakCheckerBroke(run->status, run->err))
        return run;
    start.restore();
    return runWithSmallDiskOnce(args, env, folder, small, bytes);
}
