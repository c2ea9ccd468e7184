#pragma once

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
// The first failure is reported once on standard error; the game goes on
// without saving. Main thread only.
class Preferences {
public:
    Preferences() = default;
    Preferences(Preferences const&) = delete;
    Preferences& operator=(Preferences const&) = delete;
    ~Preferences();

    // Opens or creates the file and brings its schema to the current version.
    // A file the game cannot read (damaged, locked, not a database) leaves
    // the database closed. A file from a newer version of the game, or one
    // that cannot be written, is read but never written.
    bool open(std::filesystem::path const& file);
    bool isOpen() const { return db != nullptr; }
    bool isWritable() const { return db != nullptr && writable; }

    // Replace the output with the stored rows; true when the read finished.
    bool loadProgress(std::string_view campaign, CampaignProgress& progress);
    // Raises the roster's id source past every stored id. A roster whose read
    // did not finish is never saved over the stored one in this run.
    bool loadRoster(std::string_view campaign, CampaignRoster& roster);

    // Each true only when the change is stored.
    bool finishLevel(std::string_view campaign, std::string_view level);
    bool setProgress(std::string_view campaign, CampaignProgress const& progress);
    bool saveRoster(std::string_view campaign, CampaignRoster const& roster);

    // The schema version this game writes.
    static constexpr int CurrentVersion = 2;

private:
    bool migrate();
    bool userVersion(int& version);
    bool run(char const* sql);
    bool begin();
    bool commit();
    void rollback();
    // Writes the rows in one transaction; rolls back and tells on failure.
    template <class Rows>
    bool save(char const* failure, Rows const& rows);
    void complain(std::string const& message);
    void close();

    sqlite3* db = nullptr;
    bool writable = false;
    bool complained = false;
    std::filesystem::path path;
    // Campaigns whose stored roster could not be read in full.
    std::vector<std::string> unreadRosters;
};
