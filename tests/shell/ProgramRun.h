#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// How long a test waits on a run of the game: a sanitizer build on a loaded
// machine takes many times as long as a plain one (runs of over two minutes
// were seen at a load of 300 on 15 cores), and a deadline costs a passing
// test nothing.
inline constexpr std::chrono::seconds RunLimit{600};

// The environment of a run of the game: the inherited one with each of
// `settings` ("NAME=value") in place of the entry of that name; "NAME=" with
// nothing after removes NAME. Unless the settings name XDG_DATA_HOME, it is
// set to what `ownHome` gives (left alone when that is empty). Made before
// forking: the child of a process with threads may only make system calls.
std::vector<std::string> runEnvironment(std::vector<std::string> settings, std::function<std::string()> const& ownHome);

// The exit status of `pid` (128 + the signal that ended it) once it exits,
// or nothing when it still runs at `deadline`.
std::optional<int> waitForExit(pid_t pid, std::chrono::steady_clock::time_point deadline);

std::string fileContents(std::string const& path);

// Whether a run's status and what it printed on standard error show that the
// sanitizer's leak checker crashed as the game exited: worth one more run.
bool leakCheckerBroke(std::optional<int> status, std::string const& err);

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
    // Waits until standard error holds `text`; false when the run ended
    // without it or still has not said it after `timeout`.
    bool waitForError(std::string const& text, std::chrono::milliseconds timeout);

private:
    void start();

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
