#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A save with many progress rows and a full squad's roster, written once per size.
fs::path saveWithRows(int rows) {
    fs::path const file = fs::temp_directory_path() /
                          ("brakmoor-bench-save-" + std::to_string(getpid()) + "-" + std::to_string(rows) + ".db");
    if (fs::exists(file))
        return file;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255));"
                 "CREATE TABLE progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, timestamp "
                 "integer DEFAULT(0), PRIMARY KEY (campaign, level));"
                 "CREATE TABLE recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, name "
                 "varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id));"
                 "PRAGMA user_version = 2; BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO progress VALUES ('brakmoor', ?, 1)", -1, &insert, nullptr);
    for (int i = 0; i < rows; ++i) {
        std::string const level = "level-" + std::to_string(i);
        sqlite3_bind_text(insert, 1, level.c_str(), int(level.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    for (int id = 1; id <= 12; ++id)
        sqlite3_exec(db,
                     ("INSERT INTO recruits VALUES ('brakmoor', " + std::to_string(id) + ", 'Kid Kyle', 2)").c_str(),
                     nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
}

// What start-up does with the save: open it, then read the progress and the roster.
void LoadSavedGame(benchmark::State& state) {
    fs::path const file = saveWithRows(int(state.range(0)));
    for (auto _ : state) {
        Preferences preferences;
        CampaignProgress progress;
        CampaignRoster roster;
        preferences.open(file);
        preferences.loadProgress("brakmoor", progress);
        preferences.loadRoster("brakmoor", roster);
        benchmark::DoNotOptimize(progress.finished.data());
    }
    fs::remove(file);
}

}

BENCHMARK(LoadSavedGame)->Arg(1000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
