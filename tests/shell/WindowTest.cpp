#include "tests/shell/OwnServer.h"
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

// After gtest: the X headers define None, a name gtest uses.
#include "tests/shell/GameWindow.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || !window.connected())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }
    GameWindow window;
};

}

TEST_F(WindowTest, OpensItsWindowRunsFramesAndEndsCleanlyOnSigterm) {
    ProgramRun run({});
    ASSERT_TRUE(run.started());
    Window const w = window.find(run.processId(), RunLimit);
    ASSERT_NE(w, 0u) << run.standardError();
    EXPECT_EQ(window.title(w), "Brakmoor");
    XWindowAttributes const a = window.attributes(w);
    EXPECT_EQ(a.width, 1024);
    EXPECT_EQ(a.height, 768);

    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(run.running()) << run.standardError();
    run.stop(SIGTERM);
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    // Also no sanitizer report in a sanitizer build.
    EXPECT_EQ(run.standardError(), "");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramCleanly) {
    ProgramRun run({});
    ASSERT_TRUE(run.started());
    Window const w = window.find(run.processId(), RunLimit);
    ASSERT_NE(w, 0u) << run.standardError();
    std::this_thread::sleep_for(300ms);
    run.endsFromOutside();
    window.close(w);
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    EXPECT_EQ(run.standardError(), "");
}

TEST_F(WindowTest, AHeadlessRunQuitsFromStartUpAndEndsCleanly) {
    // The quickest headless run: a soak of a level that does not exist, which fails with its message.
    ProgramRun run({"--soak", "no-such-level"});
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1) << run.standardError();
    std::string const err = run.standardError();
    EXPECT_EQ(err.rfind("No level named 'no-such-level'. Levels are:\n", 0), 0u) << err;
}

// An X server refuses clients while it resets, as a test server does when its
// last client leaves: a named display that does not answer yet is waited for.
TEST(NamedDisplay, AWindowedRunWaitsForADisplayThatAnswersLate) {
    OwnServer server;
    char pattern[] = "/tmp/brakmoor-late-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::path const empty = pattern;
    // In an empty folder the run ends at the first data file, which is read once the window is open.
    ProgramRun run({"--here"}, {"DISPLAY=" + server.display(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, empty);
    ASSERT_TRUE(run.started());
    // Started once the game was refused and says it waits.
    ASSERT_TRUE(run.waitForError("Waiting for the display " + server.display() + " to answer.\n", RunLimit))
        << run.standardError();
    server.start();
    EXPECT_EQ(run.wait(RunLimit), 1);
    // Lines of the window system's own may come before it.
    EXPECT_NE(run.standardError().find("textures.lz4 cannot be opened."), std::string::npos) << run.standardError();
    std::filesystem::remove_all(empty);
}

// Without XDG_RUNTIME_DIR a library under the window complains at every
// attempt to reach the display: each line goes out once, and so does the wait.
TEST(NamedDisplay, ADisplayThatNeverAnswersIsWaitedForOnceAndNamedInTheMessage) {
    OwnServer server;
    ProgramRun run({"--level", "grass-2-01"},
                   {"DISPLAY=" + server.display(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="});
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    std::string const err = run.standardError();
    std::string const message = "Cannot open a window: the display " + server.display() + " does not answer.\n";
    EXPECT_NE(err.find(message), std::string::npos) << err;
    EXPECT_NE(err.find("Waiting for the display " + server.display() + " to answer.\n"), std::string::npos) << err;
    std::set<std::string> seen;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(seen.insert(line).second) << "said again: " << line;
}
