#include "game/campaign/Preferences.h"
#include "tests/flow/SavedRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Other versions of the game read these files: the tables are stored as the
// statements that made them, column types, defaults and keys included.
TEST(SaveSchema, ANewFileStoresItsThreeTablesAsCreated) {
    std::string pattern = (fs::temp_directory_path() / "brakmoor-schema-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path const file = fs::path(pattern) / "Progress.db";
    {
        Preferences preferences;
        ASSERT_TRUE(preferences.open(file));
    }
    std::vector<std::string> const expected = {
        "preferences|CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255))",
        "progress|CREATE TABLE progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, timestamp "
        "integer DEFAULT(0), PRIMARY KEY (campaign, level))",
        "recruits|CREATE TABLE recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, name "
        "varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id))",
    };
    EXPECT_EQ(savedRows(file, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"), expected);
    EXPECT_EQ(savedRows(file, "PRAGMA user_version"), std::vector<std::string>{"2"});
    fs::remove_all(pattern);
}
