#include "game/campaign/Preferences.h"

#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Query.h"
#include "game/squad/RecruitRank.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace {

// Another program may hold the file for a moment while it writes; wait that
// out rather than fail at once.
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

std::string recruits(int count) { return fmt::format("{} recruit{}", count, count == 1 ? "" : "s"); }
std::string leftOut(int count) { return fmt::format("; the next save leaves {} out", count == 1 ? "it" : "them"); }

// The nearest existing step on the way to `file` when it is no folder, so
// that the player learns what is in the way; SQLite only says it cannot open.
std::filesystem::path fileInTheWay(std::filesystem::path const& file) {
    std::error_code ec;
    for (std::filesystem::path step = file.parent_path(); !step.empty(); step = step.parent_path()) {
        std::filesystem::file_status const status = std::filesystem::status(step, ec);
        if (std::filesystem::exists(status))
            return std::filesystem::is_directory(status) ? std::filesystem::path() : step;
        if (step == step.parent_path())
            break;
    }
    return {};
}

// What the system says when asked to open the file as SQLite asked it, for
// SQLite says only that it cannot open; its own words when the system opens
// it. The lock has already created the file where it could be created.
std::string openFailure(std::filesystem::path const& file, int flags, std::string const& sqliteReason) {
    int const mode = flags & SQLITE_OPEN_READONLY ? O_RDONLY : O_RDWR | O_CREAT;
    int const fd = ::open(file.c_str(), mode | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return sqliteReason;
}

}

Preferences::~Preferences() { close(); }

bool Preferences::open(std::filesystem::path const& file) {
    close();
    path = file;
    bool const inUse = lock.take(file) == FileLock::Result::HeldElsewhere;
    if (inUse)
        complain(Problem::InUse,
                 fmt::format("Progress will not be saved: '{}' is in use by another copy of the game.", path.string()));
    // A file this copy may not write is opened so that it cannot be.
    if (!connect(inUse ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        close();
        return false;
    }
    bool const fileWritable = writable;
    std::string damage;
    bool usable = checkIntegrity(damage);
    if (usable && !damage.empty()) {
        complain(Problem::Damaged,
                 fmt::format("Progress will not be saved: '{}' is damaged ({}).", path.string(), damage));
        usable = !writable || connect(SQLITE_OPEN_READONLY);
    }
    // NORMAL still syncs at the points that keep the file whole after a crash.
    if (!usable || !run("PRAGMA synchronous = NORMAL") || !migrate()) {
        if (db)
            complain(Problem::CannotUse, fmt::format("Progress will not be saved: cannot use '{}': {}.", path.string(),
                                                     sqlite3_errmsg(db)));
        close();
        return false;
    }
    if (!inUse && damage.empty() && !fileWritable)
        complain(Problem::ReadOnly, fmt::format("Progress will not be saved: '{}' cannot be written.", path.string()));
    return true;
}

bool Preferences::loadProgress(std::string_view campaign, CampaignProgress& progress) {
    progress.finished.clear();
    if (!db)
        return false;
    Query query(db, "SELECT level FROM progress WHERE campaign = ?");
    bool bound = query.bind(campaign);
    // Duplicates collapse as finishLevel would have it, without a search of the list per row.
    std::unordered_set<std::string> seen;
    while (bound && query.nextRow()) {
        std::string level = query.text(0);
        if (seen.insert(level).second)
            progress.finished.push_back(std::move(level));
    }
    if (bound && query.finished())
        return true;
    complain(Problem::ProgressUnread,
             fmt::format("Progress could not be read from '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::loadRoster(std::string_view campaign, CampaignRoster& roster) {
    roster.recruits.clear();
    if (!db)
        return false;
    Query query(db, "SELECT unique_id, name, rank FROM recruits WHERE campaign = ?");
    bool bound = query.bind(campaign);
    int idZero = 0, idNotInteger = 0, rankOutOfRange = 0;
    while (bound && query.nextRow()) {
        // A real or a text would be cut to another recruit's id.
        if (!query.isInteger(0)) {
            ++idNotInteger;
            continue;
        }
        RecruitIdentity recruit;
        recruit.uniqueId = uint64_t(query.integer(0));
        if (recruit.uniqueId == 0) {
            ++idZero;
            continue;
        }
        recruit.name = query.text(1);
        int64_t const rank = query.integer(2);
        recruit.rank = ClampRecruitRank(rank);
        rankOutOfRange += recruit.rank != rank;
        roster.identities.reserve(recruit.uniqueId);
        roster.recruits.push_back(std::move(recruit));
    }
    // The next save stores the roster as read; a file that is never written keeps its rows.
    bool const willSave = isWritable();
    if (idZero)
        complain(Problem::IdZero, fmt::format("Skipped {} in '{}' whose id is 0{}.", recruits(idZero), path.string(),
                                              willSave ? leftOut(idZero) : ""));
    if (idNotInteger)
        complain(Problem::IdNotInteger,
                 fmt::format("Skipped {} in '{}' whose id is not a whole number{}.", recruits(idNotInteger),
                             path.string(), willSave ? leftOut(idNotInteger) : ""));
    if (rankOutOfRange)
        complain(Problem::RankOutOfRange, fmt::format("Took the nearest rank for {} in '{}' whose rank is outside 0 "
                                                      "to 6{}.",
                                                      recruits(rankOutOfRange), path.string(),
                                                      willSave ? "; the next save stores that rank" : ""));
    std::erase(unreadRosters, campaign);
    if (bound && query.finished())
        return true;
    unreadRosters.emplace_back(campaign);
    complain(Problem::RecruitsUnread,
             fmt::format("Recruits could not be read from '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::finishLevel(std::string_view campaign, std::string_view level) {
    if (!isWritable())
        return false;
    if (Query(db, insertProgress).execute(campaign, level, now()))
        return true;
    complain(Problem::ProgressUnsaved,
             fmt::format("Progress was not saved to '{}': {}.", path.string(), sqlite3_errmsg(db)));
    return false;
}

bool Preferences::setProgress(std::string_view campaign, CampaignProgress const& progress) {
    if (!isWritable())
        return false;
    return save(Problem::ProgressUnsaved, "Progress was not saved", [&] {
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
    return saveMission(campaign, {}, roster);
}

bool Preferences::saveMission(std::string_view campaign, std::string_view wonLevel, CampaignRoster const& roster) {
    if (!isWritable())
        return false;
    // A win still counts when the stored roster must be kept as it is.
    bool const keepRoster = rosterUnread(campaign);
    if (keepRoster)
        complain(Problem::RecruitsKept,
                 fmt::format("Recruits were not saved to '{}': the stored ones could not be read.", path.string()));
    if (keepRoster && wonLevel.empty())
        return false;
    bool const saved =
        save(Problem::RecruitsUnsaved, wonLevel.empty() ? "Recruits were not saved" : "The mission was not saved", [&] {
            if (!wonLevel.empty() && !Query(db, insertProgress).execute(campaign, wonLevel, now()))
                return false;
            if (keepRoster)
                return true;
            if (!Query(db, "DELETE FROM recruits WHERE campaign = ?").execute(campaign))
                return false;
            Query insert(db, "INSERT OR REPLACE INTO recruits (campaign, unique_id, name, rank) VALUES ( ?, ?, ?, ? )");
            for (RecruitIdentity const& r : roster.recruits)
                if (!insert.execute(campaign, (long long)r.uniqueId, std::string_view(r.name), int(r.rank)))
                    return false;
            return true;
        });
    return saved && !keepRoster;
}

// The rows are written in one transaction; their statements are gone before
// a rollback.
template <class Rows>
bool Preferences::save(Problem problem, char const* failure, Rows const& rows) {
    if (begin() && rows() && commit())
        return true;
    std::string reason = sqlite3_errmsg(db);
    rollback();
    complain(problem, fmt::format("{} to '{}': {}.", failure, path.string(), reason));
    return false;
}

// Opens the connection anew with these flags; false, told, when it cannot be.
bool Preferences::connect(int flags) {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(path.string().c_str(), &handle, flags, nullptr);
    if (result != SQLITE_OK) {
        std::string reason = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
        sqlite3_close_v2(handle);
        std::filesystem::path const inTheWay = fileInTheWay(path);
        if (!inTheWay.empty())
            complain(Problem::CannotOpen,
                     fmt::format("Progress will not be saved: '{}' is a file, not a folder.", inTheWay.string()));
        else
            complain(Problem::CannotOpen, fmt::format("Progress will not be saved: cannot open '{}': {}.",
                                                      path.string(), openFailure(path, flags, reason)));
        return false;
    }
    db = handle;
    writable = sqlite3_db_readonly(db, "main") == 0;
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return true;
}

// A file whose indexes no longer match their tables still answers simple
// reads, but writes through those indexes would lose rows.
bool Preferences::checkIntegrity(std::string& damage) {
    damage.clear();
    Query query(db, "PRAGMA integrity_check(1)");
    if (!query.bind() || !query.nextRow())
        return false;
    std::string const verdict = query.text(0);
    if (verdict != "ok")
        damage = verdict;
    return true;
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
        complain(Problem::NewerVersion,
                 fmt::format("Progress will not be saved: '{}' is from a newer version of the game.", path.string()));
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

// Immediate, so that another writer makes this one wait here, before anything
// is written, instead of failing half-way.
bool Preferences::begin() { return run("BEGIN IMMEDIATE"); }

bool Preferences::commit() { return run("COMMIT"); }

void Preferences::rollback() {
    if (!sqlite3_get_autocommit(db))
        run("ROLLBACK");
}

bool Preferences::rosterUnread(std::string_view campaign) const {
    return std::find(unreadRosters.begin(), unreadRosters.end(), campaign) != unreadRosters.end();
}

void Preferences::complain(Problem problem, std::string const& message) {
    if (told[size_t(problem)])
        return;
    told[size_t(problem)] = true;
    std::fputs((message + "\n").c_str(), stderr);
}

// The connection goes before the lock: letting the lock go first would let
// another copy write while this one still reads.
void Preferences::close() {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    writable = false;
    lock.release();
}
