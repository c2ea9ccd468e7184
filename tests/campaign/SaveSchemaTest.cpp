#include "game/campaign/Preferences.h"
#include "tests/campaign/SaveFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SaveSchema = SaveFile;

// Other versions of the game read these files: the tables are stored as the
// statements that made them, column types, defaults and keys included.
TEST_F(SaveSchema, ANewFileStoresItsThreeTablesAsCreated) {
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
    EXPECT_EQ(rows("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"), expected);
    EXPECT_EQ(rows("PRAGMA user_version"), std::vector<std::string>{"2"});
}
