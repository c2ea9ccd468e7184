#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Stands a shell in for the game, counting its runs in a file.
class ProgramRunRetry : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brakmoor-program-run-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        char const* exe = std::getenv("BRAKMOOR_EXE");
        game = exe ? exe : "";
        setenv("BRAKMOOR_EXE", "/bin/sh", 1);
    }
    void TearDown() override {
        setenv("BRAKMOOR_EXE", game.c_str(), 1);
        fs::remove_all(folder);
    }

    // Runs `script` after counting the run; returns the status.
    std::optional<int> run(std::string const& script) {
        ProgramRun program({"-c", "echo run >> runs; " + script}, {}, folder.string());
        std::optional<int> status = program.wait(RunLimit);
        errors = program.standardError();
        return status;
    }
    size_t runs() const {
        std::ifstream in(folder / "runs");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.size() / 4;
    }

    fs::path folder;
    std::string game;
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
    ProgramRun program({"-c", "echo run >> runs; broken() { " + brokenExit + "; }; trap broken TERM; sleep 5 & wait"},
                       {}, folder.string());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    program.stop(SIGTERM);
    EXPECT_EQ(program.wait(RunLimit), 1);
    EXPECT_EQ(runs(), 1u);
}
