#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

// After gtest: the X headers define None, a name gtest uses.
#include "tests/shell/GameWindow.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

// Every other test turns the alert off; this one lets it open over the game's
// window and closes it as a player would.
TEST(FatalAlert, AMissingDataFileOpensTheAlertAndTheGameEndsOnceItIsClosed) {
    GameWindow windows;
    if (!std::getenv("DISPLAY") || !windows.connected())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    char pattern[] = "/tmp/brakmoor-alert-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::path const folder = pattern;

    // An empty folder: the first data file, the atlas, is missing.
    ProgramRun run({"--here"}, {"BRAKMOOR_NO_ALERT="}, folder.string());
    ASSERT_TRUE(run.started());
    Window const alert = windows.findTitled("Missing or damaged data files", RunLimit);
    ASSERT_NE(alert, 0u) << run.standardError();

    // The alert holds the game until it is closed.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(run.running());
    std::string const message = "textures.lz4 cannot be opened.\n\nMissing or damaged data files. Try reinstalling.";
    EXPECT_EQ(run.standardError(), message + " (" + (folder / "textures.lz4").string() + ")\n");

    run.endsFromOutside();
    windows.close(alert);
    EXPECT_EQ(run.wait(RunLimit), 1) << run.standardError();
    std::filesystem::remove_all(folder);
}
