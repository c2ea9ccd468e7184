/*
 * Passes shell scripts as the game's arguments to both runners and checks the final status and the
 * run count. A script that reports a broken leak checker must be run twice and end with 0; one
 * that plainly fails must keep its status after one run.
 */
#include "tests/capture/RunConditions.h"
#include "tests/shell/ShellStandIn.h"

#include <gtest/gtest.h>

namespace {

using RunConditionsRetry = ShellStandIn;

// Counts the run; a run that finds what an earlier one left exits with 3.
std::string const counted = "echo run >> runs; [ -e made ] && exit 3; touch made; ";
std::string const brokenExit = "echo '==1==LeakSanitizer has encountered a fatal error.'";
std::string const firstRun = "[ $(wc -l < runs) = 1 ]";

struct Case {
    char const* name;
    std::string ending; // of the run, in the shell
    int status;
    size_t runs;
};

} // namespace

TEST_F(RunConditionsRetry, AClosedTerminalRunWhoseLeakCheckerBrokeIsMadeOnceMoreFromTheStart) {
    // The sanitizer's report of a game whose terminal closed is in its log file.
    std::string const toLog = " > \"${ASAN_OPTIONS##*log_path=}.$$\"";
    // execve keeps the process id, so `$$` names the same log file that closeTerminalOnce reads
    // back.
    Case const cases[] = {
        {"broken once", "if " + firstRun + "; then " + brokenExit + toLog + "; exit 1; fi; exit 0", 0, 2},
        {"a real failure", "exit 1", 1, 1},
    };
    for (Case const& c : cases) {
        // Restoring deletes `made` but spares entries present beforehand, so `runs` can count
        // across both runs only if it exists before the first.
        emptyFolder();
        // The trap is set before the cue is printed, so the hangup cannot come too early.
        std::string const script =
            counted + "hangUp() { " + c.ending + "; }; trap hangUp HUP; echo ready; while :; do sleep 0.1; done";
        ConditionRun const run = runAndCloseTerminal({"-c", script}, {}, folder, "ready", [] { return true; });
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.out;
        EXPECT_EQ(runs(), c.runs) << c.name;
    }
}

TEST_F(RunConditionsRetry, ASmallDiskRunWhoseLeakCheckerBrokeIsMadeOnceMoreFromTheStart) {
    // Only standard error is searched for the leak checker's message here, hence the redirection.
    Case const cases[] = {
        {"broken once", "if " + firstRun + "; then " + brokenExit + " >&2; exit 1; fi; exit 0", 0, 2},
        {"a real failure", "echo 'a real failure' >&2; exit 1", 1, 1},
    };
    for (Case const& c : cases) {
        emptyFolder();
        std::optional<ConditionRun> const run = runWithSmallDisk({"-c", counted + c.ending}, {}, folder, "small", 4096);
        if (!run)
            GTEST_SKIP() << "no small filesystem can be made here";
        EXPECT_EQ(run->status, c.status) << c.name << ": " << run->err;
        EXPECT_EQ(runs(), c.runs) << c.name;
    }
}
