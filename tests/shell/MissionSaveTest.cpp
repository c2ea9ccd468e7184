/*
 * Wins a mission twice in this process, each time on a new database file, and reads back what
 * finishMission stored. In the second case a trigger makes SQLite abort the insert into recruits,
 * and the progress rows must then be missing as well. The game writes through engine.preferences,
 * while the test sets the trigger and reads the rows by its own means.
 */
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "tests/flow/SavedRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// The shell's end of a won mission stores the win and the roster after it
// together: a save that fails at the roster keeps no win either.
TEST(MissionSave, AWonMissionStoresItsLevelAndRosterTogetherOrNeither) {
    fs::path const folder = fs::temp_directory_path() / ("brakmoor-mission-save-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path const file = folder / "Progress.db";
    struct Case {
        char const* what;
        char const* refusal; // SQL run on the file first
        std::vector<std::string> progress;
        char const* promoted;
    } const cases[] = {
        {"a save that goes through", "", {"grass-tutorial"}, "1"},
        {"a save whose roster is refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON recruits BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         {},
         "0"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        // The game opens the file before the refusal is run, because CREATE TRIGGER needs the
        // recruits table to exist.
        ASSERT_TRUE(engine.preferences.open(file));
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, c.refusal, nullptr, nullptr, nullptr);
        sqlite3_close(db);

        // Both are globals, so the win of the first case would otherwise still be there in the
        // second.
        campaignProgress = {};
        campaignRoster = {};
        loadLevel(findLevel("grass-tutorial"));
        game.setState(GameState::Completed);
        testing::internal::CaptureStderr();
        finishMission(true);
        testing::internal::GetCapturedStderr();
        // The debriefing opens whether or not the save went through.
        EXPECT_EQ(appScreen, AppScreen::MissionEnd);
        EXPECT_EQ(savedRows(file, "SELECT level FROM progress"), c.progress);
        EXPECT_EQ(savedRows(file, "SELECT count(*) FROM recruits WHERE rank = 1"),
                  std::vector<std::string>{c.promoted});
    }
    fs::remove_all(folder);
}
