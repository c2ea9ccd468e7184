#include "game/campaign/Preferences.h"

#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Query.h"
#include "game/squad/RecruitRank.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Another copy of the game holds the file only while it saves; wait that out
// rather than fail at once.
int const busyTimeoutMs = 1000;

char const* const createTables[] = {
    "CREATE TABLE IF NOT EXISTS preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255))",
    "CREATE TABLE IF NOT EXISTS progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, timestamp "
    "integer DEFAULT(0), PRIMARY KEY (campaign, level))",
    "CREATE TABLE IF NOT EXISTS recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, name "
    "varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id))",
};

char const* const insertProgress = "INSERT OR IGNORE INTO progress (campaign, level, timestamp) VALUES ( ?, ?, ? )";

long long now() { return (long long)time(nullptr); }

}

Preferences::~Preferences() { close(); }

bool Preferences::open(std::filesystem::path const& file) {
    close();
    path = file;
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(file.string().c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        std::string reason = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
        sqlite3_close_v2(handle);
        complain(fmt::format("Progress will not be saved: cannot open '{}': {}.", path.string(), reason));
        return false;
    }
    db = handle;
    writable = sqlite3_db_readonly(db, "main") == 0;
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // NORMAL still syncs at the points that keep the file whole after a crash.
    if (!run("PRAGMA synchronous = NORMAL") || !migrate()) {
        complain(fmt::format("Progress will not be saved: cannot use '{}': {}.", path.string(), sqlite3_errmsg(db)));
        close();
        return false;
    }
    if (!writable)
        complain(fmt::format("Progress will not be saved: '{}' cannot be written.", path.string()));
    return true;
}

bool Preferences::loadProgress(std::string_view campaign, CampaignProgress& progress) {
    progress.finished.clear();
    if (!db)
        return false;
    Query query(db, "SELECT level FROM progress WHERE campaign = ?");
    bool bound = query.bind(campaign);
    while (bound && query.nextRow())
        progress.finishLevel(query.text(0));
    if (bound && query.finished())
        return true;
    complain(fmt::format("Progress could not be read from '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::loadRoster(std::string_view campaign, CampaignRoster& roster) {
    roster.recruits.clear();
    if (!db)
        return false;
    Query query(db, "SELECT unique_id, name, rank FROM recruits WHERE campaign = ?");
    bool bound = query.bind(campaign);
    while (bound && query.nextRow()) {
        int64_t id = query.integer(0);
        // Id 0 or a negative one would wrap the id source round to ids in use.
        if (id <= 0)
            continue;
        RecruitIdentity recruit;
        recruit.uniqueId = uint64_t(id);
        recruit.name = query.text(1);
        recruit.rank = ClampRecruitRank(query.integer(2));
        roster.identities.reserve(recruit.uniqueId);
        roster.recruits.push_back(std::move(recruit));
    }
    std::erase(unreadRosters, campaign);
    if (bound && query.finished())
        return true;
    unreadRosters.emplace_back(campaign);
    complain(fmt::format("Recruits could not be read from '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::finishLevel(std::string_view campaign, std::string_view level) {
    if (!isWritable())
        return false;
    if (Query(db, insertProgress).execute(campaign, level, now()))
        return true;
    complain(fmt::format("Progress was not saved to '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::setProgress(std::string_view campaign, CampaignProgress const& progress) {
    if (!isWritable())
        return false;
    return save("Progress was not saved", [&] {
        if (!Query(db, "DELETE FROM progress WHERE campaign = ?").execute(campaign))
            return false;
        Query insert(db, insertProgress);
        for (std::string const& level : progress.finished)
            if (!insert.execute(campaign, std::string_view(level), now()))
                return false;
        return true;
    });
}

bool Preferences::saveRoster(std::string_view campaign, CampaignRoster const& roster) {
    if (!isWritable())
        return false;
    if (std::find(unreadRosters.begin(), unreadRosters.end(), campaign) != unreadRosters.end()) {
        complain(fmt::format("Recruits were not saved to '{}': the stored ones could not be read.", path.string()));
        return false;
    }
    return save("Recruits were not saved", [&] {
        if (!Query(db, "DELETE FROM recruits WHERE campaign = ?").execute(campaign))
            return false;
        Query insert(db, "INSERT OR REPLACE INTO recruits (campaign, unique_id, name, rank) VALUES ( ?, ?, ?, ? )");
        for (RecruitIdentity const& r : roster.recruits)
            if (!insert.execute(campaign, (long long)r.uniqueId, std::string_view(r.name), int(r.rank)))
                return false;
        return true;
    });
}

// The rows are written in one transaction; their statements are gone before
// a rollback.
template <class Rows>
bool Preferences::save(char const* failure, Rows const& rows) {
    if (begin() && rows() && commit())
        return true;
    std::string reason = sqlite3_errmsg(db);
    rollback();
    complain(fmt::format("{} to '{}': {}.", failure, path.string(), reason));
    return false;
}

bool Preferences::migrate() {
    int version = 0;
    if (!userVersion(version))
        return false;
    if (version == CurrentVersion)
        return true;
    if (version > CurrentVersion) {
        // A later game may have changed the tables: read what still fits,
        // write nothing.
        writable = false;
        complain(fmt::format("Progress will not be saved: '{}' is from a newer version of the game.", path.string()));
        return true;
    }
    if (!begin())
        return false;
    bool done = true;
    for (char const* sql : createTables)
        done = done && run(sql);
    done = done && run(fmt::format("PRAGMA user_version = {}", CurrentVersion).c_str()) && commit();
    if (!done)
        rollback();
    return done;
}

bool Preferences::userVersion(int& version) {
    Query query(db, "PRAGMA user_version");
    if (!query.bind() || !query.nextRow())
        return false;
    version = int(query.integer(0));
    return true;
}

bool Preferences::run(char const* sql) { return Query(db, sql).execute(); }

// Immediate, so that a second copy of the game waits here, before anything
// is written, instead of failing half-way.
bool Preferences::begin() { return run("BEGIN IMMEDIATE"); }

bool Preferences::commit() { return run("COMMIT"); }

void Preferences::rollback() {
    if (!sqlite3_get_autocommit(db))
        run("ROLLBACK");
}

void Preferences::complain(std::string const& message) {
    if (complained)
        return;
    complained = true;
    std::fputs((message + "\n").c_str(), stderr);
}

void Preferences::close() {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    writable = false;
}
