#pragma once

#include "Common/FileLock.h"

#include <bitset>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CampaignProgress;
class CampaignRoster;
struct sqlite3;

// The saved game: one SQLite file holding, per campaign, the finished levels
// and the roster of living recruits. Every call names its campaign and
// touches no other campaign's rows. It stores no settings.
//
// Until open succeeds every operation leaves the file alone: writes return
// false at once and loads only clear their output. A save that fails part-way
// is rolled back, so the stored progress or roster is never a partial one.
// Each kind of problem is told once a run on standard error; the game goes on
// without saving. Main thread only.
class Preferences {
public:
    Preferences() = default;
    Preferences(Preferences const&) = delete;
    Preferences& operator=(Preferences const&) = delete;
    ~Preferences();

    // Opens or creates the file and brings its schema to the current version,
    // and holds it for the rest of the run. A file the game cannot read
    // (locked, not a database) leaves the database closed; one it cannot
    // open at all is told with the system's reason (a folder in its place, a
    // broken link, a folder it may not enter). A file that another copy of
    // the game holds, one from a newer version of the game, one that fails
    // its integrity check or one that cannot be written is read as far as it
    // can be, but never written.
    bool open(std::filesystem::path const& file);
    bool isOpen() const { return db != nullptr; }
    bool isWritable() const { return db != nullptr && writable; }

    // Replace the output with the stored rows; true when the read finished.
    bool loadProgress(std::string_view campaign, CampaignProgress& progress);
    // Ids are stored signed and read back unsigned. A row whose id is 0 or
    // not an integer is no recruit and is skipped; a rank out of range is
    // taken as the nearest one. Raises the roster's id source past every
    // stored id. A roster whose read did not finish is never saved over the
    // stored one in this run.
    bool loadRoster(std::string_view campaign, CampaignRoster& roster);

    // Each true only when the change is stored.
    bool finishLevel(std::string_view campaign, std::string_view level);
    bool setProgress(std::string_view campaign, CampaignProgress const& progress);
    bool saveRoster(std::string_view campaign, CampaignRoster const& roster);
    // A mission's outcome in one transaction, so that a kill keeps all of it
    // or none: the level won (none when empty) and the roster after it.
    bool saveMission(std::string_view campaign, std::string_view wonLevel, CampaignRoster const& roster);

    // The schema version this game writes.
    static constexpr int CurrentVersion = 2;

private:
    // What goes wrong, each told once a run.
    enum class Problem {
        CannotOpen,
        CannotUse,
        InUse,
        Damaged,
        NewerVersion,
        ReadOnly,
        ProgressUnread,
        RecruitsUnread,
        ProgressUnsaved,
        RecruitsUnsaved,
        RecruitsKept,
        IdZero,
        IdNotInteger,
        RankOutOfRange,
        Count
    };

    bool connect(int flags);
    // Empty when the file is whole; what is wrong with it otherwise.
    bool checkIntegrity(std::string& damage);
    bool migrate();
    bool userVersion(int& version);
    bool run(char const* sql);
    bool begin();
    bool commit();
    void rollback();
    bool rosterUnread(std::string_view campaign) const;
    // Writes the rows in one transaction; rolls back and tells on failure.
    template <class Rows>
    bool save(Problem problem, char const* failure, Rows const& rows);
    void complain(Problem problem, std::string const& message);
    void close();

    sqlite3* db = nullptr;
    bool writable = false;
    std::bitset<size_t(Problem::Count)> told;
    std::filesystem::path path;
    // Held from open to close, so that a second copy of the game only reads.
    FileLock lock;
    // Campaigns whose stored roster could not be read in full.
    std::vector<std::string> unreadRosters;
};
