#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// How long a test waits on a run of the game: a sanitizer build on a loaded
// machine takes many times as long as a plain one, and a deadline costs a
// passing test nothing.
inline constexpr std::chrono::seconds RunLimit{120};

// Runs the built game (BRAKMOOR_EXE) as a child process with its standard
// output and error captured, so tests can check exit status and messages.
// Unless the test names one (XDG_DATA_HOME), each run gets an empty save
// folder of its own, removed with the run: runs of tests that go on at the
// same time never share a save, which a second copy of the game only reads.
// A run whose exit the sanitizer's leak checker broke is made once more,
// unless the test ended it itself.
class ProgramRun {
public:
    // extraEnv entries are "NAME=value"; "NAME=" with nothing after removes NAME.
    ProgramRun(std::vector<std::string> const& args, std::vector<std::string> const& extraEnv = {},
               std::string const& workingFolder = "");
    ~ProgramRun();

    bool started() const { return pid > 0; }
    pid_t processId() const { return pid; }

    // The exit status, or nothing when the process still runs after the timeout
    // or ended by a signal (which then is reported as 128 + signal).
    std::optional<int> wait(std::chrono::milliseconds timeout);
    bool running();
    // The test ends the run itself (its window closed): a second start would
    // wait for an end that never comes, so a broken exit stands.
    void endsFromOutside() { retried = true; }
    // Sends `signal`, ending the run from outside.
    void stop(int signal);
    std::string standardError() const;
    std::string standardOutput() const;

private:
    void start();
    bool toolFailed() const;

    std::vector<std::string> command;
    std::vector<std::string> environment;
    std::string folder;
    bool retried = false;
    pid_t pid = -1;
    std::string errPath;
    std::string outPath;
    std::string ownHome;
    std::optional<int> status;
};

// The soak trace lines ("soak ...") of a run's standard error, in order.
std::string soakLines(std::string const& err);
