#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Saves with many progress rows and a full squad's roster, each size written
// on its first trial and read by every later one; the files go when the run ends.
class BenchSaves {
public:
    BenchSaves() = default;
    BenchSaves(BenchSaves const&) = delete;
    BenchSaves& operator=(BenchSaves const&) = delete;
    ~BenchSaves() {
        for (auto const& [rows, file] : files)
            fs::remove(file);
    }

    fs::path const& withRows(int rows) {
        auto const found = files.find(rows);
        if (found != files.end())
            return found->second;
        fs::path const file = fs::temp_directory_path() /
                              ("brakmoor-bench-save-" + std::to_string(getpid()) + "-" + std::to_string(rows) + ".db");
        write(file, rows);
        return files.emplace(rows, file).first->second;
    }

private:
    // The game makes the file and its tables; the rows go in through a
    // connection of its own, all in one transaction.
    static void write(fs::path const& file, int rows) {
        fs::remove(file);
        {
            Preferences created;
            created.open(file);
        }
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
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
            sqlite3_exec(
                db, ("INSERT INTO recruits VALUES ('brakmoor', " + std::to_string(id) + ", 'Kid Kyle', 2)").c_str(),
                nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    std::map<int, fs::path> files;
};

BenchSaves saves;

// What start-up does with the save: open it, then read the progress and the roster.
void LoadSavedGame(benchmark::State& state) {
    fs::path const& file = saves.withRows(int(state.range(0)));
    for (auto _ : state) {
        Preferences preferences;
        CampaignProgress progress;
        CampaignRoster roster;
        preferences.open(file);
        preferences.loadProgress("brakmoor", progress);
        preferences.loadRoster("brakmoor", roster);
        benchmark::DoNotOptimize(progress.finished.data());
    }
}

}

BENCHMARK(LoadSavedGame)->Arg(1000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
