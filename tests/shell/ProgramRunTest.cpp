#include "tests/shell/ProgramRun.h"
#include "tests/shell/ShellStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ProgramRunRetry : public ShellStandIn {
protected:
    // Runs `script` after counting the run; returns the status.
    std::optional<int> run(std::string const& script) {
        ProgramRun program({"-c", "echo run >> runs; " + script}, {}, folder.string());
        std::optional<int> status = program.wait(RunLimit);
        errors = program.standardError();
        return status;
    }

    std::string errors;
};

std::string const brokenExit = "echo '==1==LeakSanitizer has encountered a fatal error.' >&2; exit 1";

}

TEST_F(ProgramRunRetry, ARunWhoseLeakCheckerBrokeIsMadeOnceMoreWithItsOwnOutput) {
    EXPECT_EQ(run("if [ -e once ]; then echo fine >&2; exit 0; fi; touch once; " + brokenExit), 0);
    EXPECT_EQ(runs(), 2u);
    EXPECT_EQ(errors, "fine\n");
}

TEST_F(ProgramRunRetry, OnlyOnceAndOnlyForThatFailure) {
    EXPECT_EQ(run(brokenExit), 1);
    EXPECT_EQ(runs(), 2u);
    fs::remove(folder / "runs");
    EXPECT_EQ(run("echo 'a real failure' >&2; exit 1"), 1);
    EXPECT_EQ(runs(), 1u);
    EXPECT_EQ(errors, "a real failure\n");
}

TEST_F(ProgramRunRetry, NotARunTheTestEndedItself) {
    // Counted once its trap is set, so that the signal comes to the trap.
    ProgramRun program(
        {"-c", "broken() { " + brokenExit + "; }; trap broken TERM; echo run >> runs; while :; do sleep 0.1; done"}, {},
        folder.string());
    for (auto const end = std::chrono::steady_clock::now() + RunLimit;
         runs() == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(runs(), 1u) << "the stand-in never started";
    program.stop(SIGTERM);
    EXPECT_EQ(program.wait(RunLimit), 1);
    EXPECT_EQ(runs(), 1u);
}
