/*
 * Runs the game without its save having any say, and proves it from outside. One soak run gets an
 * empty data folder and another a folder with twelve rank 6 recruits; their traces must be equal.
 * A level check then runs on the second folder too. The save's bytes are taken before the runs and
 * compared after them.
 */
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs that run at the same time out of each other's folders, and
// whatever an earlier run left under the name is cleared first.
fs::path makeFolder(char const* name) {
    fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Binary mode keeps the comparison byte for byte. A file that cannot be opened gives an empty
// string.
std::string bytesOf(fs::path const& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}

// A soak run's trace is compared across machines and runs: what the save
// folder holds must not reach it, and the run must not change the save.
TEST(HeadlessRoster, SoakAndLevelCheckNeitherReadNorWriteTheSavedRoster) {
    fs::path empty = makeFolder("brakmoor-empty-home-");
    fs::path saved = makeFolder("brakmoor-saved-home-");
    fs::path file = saved / "Quillstone Games" / "Brakmoor" / "Progress.db";
    // SQLite creates a missing file but not the folders above it.
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255));"
                      "CREATE TABLE progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, "
                      "timestamp integer DEFAULT(0), PRIMARY KEY (campaign, level));"
                      "CREATE TABLE recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, "
                      "name varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id));"
                      "PRAGMA user_version = 2;"
                      "INSERT INTO progress VALUES ('brakmoor', 'grass-tutorial', 1);";
    // Generals shoot and heal better than fresh privates: the trace would show it.
    for (int id = 1; id <= 12; ++id)
        sql += "INSERT INTO recruits VALUES ('brakmoor', " + std::to_string(id) + ", 'Kid Kyle" + std::to_string(id) +
               "', 6);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is closed before the bytes are taken, so that it can write nothing after them
    // and holds no lock when the game starts.
    sqlite3_close(db);
    std::string const before = bytesOf(file);

    // The two runs differ in their data folder alone, so a difference between the traces comes
    // from the save.
    ProgramRun fresh({"--soak", "grass-2-03"}, {"XDG_DATA_HOME=" + empty.string()});
    ProgramRun stored({"--soak", "grass-2-03"}, {"XDG_DATA_HOME=" + saved.string()});
    std::string traces[2];
    ProgramRun* runs[2] = {&fresh, &stored};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runs[i]->started());
        auto status = runs[i]->wait(RunLimit);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, 0);
        traces[i] = soakLines(runs[i]->standardError());
    }
    // Two empty traces would be equal as well, so the first must show that the soak really ran.
    EXPECT_NE(traces[0].find("soak 3600 "), std::string::npos) << traces[0];
    EXPECT_EQ(traces[1], traces[0]);

    ProgramRun check({"--checklevels"}, {"XDG_DATA_HOME=" + saved.string()});
    ASSERT_TRUE(check.started());
    EXPECT_EQ(check.wait(RunLimit), 0);
    EXPECT_EQ(bytesOf(file), before) << "the save is left as it was";
    fs::remove_all(empty);
    fs::remove_all(saved);
}
