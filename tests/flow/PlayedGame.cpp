/*
 * Gives a played test its own save folder through XDG_DATA_HOME, set before the test body can
 * start the game.
 */
#include "tests/flow/PlayedGame.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

void PlayedGame::SetUp() {
    char const* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    std::string const suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    // Suite name and process id keep programs running side by side apart; leftovers under the same
    // name are cleared first.
    saves = fs::temp_directory_path() / ("brakmoor-" + suite + "-" + std::to_string(getpid()));
    std::error_code ignored;
    fs::remove_all(saves, ignored);
    fs::create_directories(progressFile().parent_path());
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
}

void PlayedGame::TearDown() {
    std::error_code ignored;
    // Still empty when SetUp skipped the test before naming a folder.
    if (!saves.empty())
        fs::remove_all(saves, ignored);
}

fs::path PlayedGame::progressFile() const { return saves / "Quillstone Games" / "Brakmoor" / "Progress.db"; }
