#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs of the built game (BRAKMOOR_EXE) under conditions a test cannot make
// inside its own process: a terminal closed under the game, and a disk that
// fills up while it writes. `env` is as ProgramRun's extraEnv. A run whose
// exit the sanitizer's leak checker broke is made once more, from the folder
// as it was before it.
struct ConditionRun {
    std::optional<int> status; // the exit status, 128 + a signal, or none after the time limit
    std::string out;           // what a terminal showed holds standard error too
    std::string err;
    bool leftFiles = false; // something was left on the small disk
};

// Starts the game from `folder` in a terminal of its own, waits until the
// terminal shows `cue` and then until `ready` holds (each no longer than the
// run limit), then closes the terminal, which hangs the game up.
ConditionRun runAndCloseTerminal(std::vector<std::string> const& args, std::vector<std::string> const& env,
                                 std::filesystem::path const& folder, std::string const& cue,
                                 std::function<bool()> const& ready);

// Runs the game from `folder` with its subfolder `small` on a filesystem of
// `bytes` that only the game sees (a tmpfs in a mount namespace of its own),
// and says whether the game left anything on it. Nothing when no such
// filesystem can be made here.
std::optional<ConditionRun> runWithSmallDisk(std::vector<std::string> const& args, std::vector<std::string> const& env,
                                             std::filesystem::path const& folder, std::string const& small,
                                             uint64_t bytes);
