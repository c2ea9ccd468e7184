/*
 * Tests the SQLite save file that keeps each campaign's finished levels and recruits: opening it
 * when it is new, old, damaged, locked or out of reach, and what loads and saves leave behind. The
 * tests drive Preferences and then look at the same file from outside, by its bytes, by queries or
 * through a second connection. A file that cannot be written is still read where that is possible,
 * its saves return false, the reason goes to standard error, and the stored rows stay as they
 * were. A roster whose load failed is not saved over the stored one.
 */
#include "game/campaign/Preferences.h"
#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "tests/campaign/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tables as a test puts them into a file by hand. Their keys hold the campaign as well, so two
// campaigns may store the same level or the same recruit id, while a repeat within one campaign is
// refused.
std::string const schema = "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255));"
                           "CREATE TABLE progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, "
                           "timestamp integer DEFAULT(0), PRIMARY KEY (campaign, level));"
                           "CREATE TABLE recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, "
                           "name varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id));";

// The squad stays empty and the id source is not moved past the given ids, so such a roster is for
// saving, not for hiring.
CampaignRoster rosterOf(std::vector<RecruitIdentity> recruits) {
    CampaignRoster roster;
    roster.recruits = std::move(recruits);
    return roster;
}

// Sets the list directly and not through finishLevel, so it can hold the same level twice.
CampaignProgress progressOf(std::vector<std::string> levels) {
    CampaignProgress p;
    p.finished = std::move(levels);
    return p;
}

// The default file layer with its sleep watched: a connection that waits for
// a lock sleeps between its tries, and at its third sleep the connection that
// holds the lock commits. The wait is counted in the game's own tries, not in
// time, so a slow machine changes nothing.
class LockReleasedOnTheThirdTry {
public:
    // Takes the caller's pointer by reference because the connection that holds the lock is opened
    // after this object is made; sleep looks up its value at each call.
    explicit LockReleasedOnTheThirdTry(sqlite3*& holder) {
        base = sqlite3_vfs_find(nullptr);
        // A copy of the default layer in which the name and the sleep are replaced. File access
        // still runs through the original functions.
        watched = *base;
        watched.zName = "brakmoor-test-watched";
        watched.xSleep = sleep;
        held = &holder;
        // The 1 makes this the default layer. A connection picks its layer when it is opened, so
        // those opened earlier are not watched.
        sqlite3_vfs_register(&watched, 1);
    }
    ~LockReleasedOnTheThirdTry() {
        // The old layer becomes the default again, so later tests open their files without the
        // watch.
        sqlite3_vfs_unregister(&watched);
        sqlite3_vfs_register(base, 1);
        held = nullptr;
    }
    LockReleasedOnTheThirdTry(LockReleasedOnTheThirdTry const&) = delete;
    LockReleasedOnTheThirdTry& operator=(LockReleasedOnTheThirdTry const&) = delete;

    // Shared by the whole program and not reset by the constructor, so a test sets it to 0 before
    // it counts.
    static inline int sleeps = 0;

private:
    // SQLite calls this through a plain function pointer, with no object to go with it. That is
    // why the state is static and why two of these objects cannot be in use at once.
    static int sleep(sqlite3_vfs*, int microseconds) {
        // Equality makes the commit happen once, at the third sleep. The two pointer checks cover
        // the time after the watch has ended and the time when no lock holder is open.
        if (++sleeps == 3 && held && *held) {
            EXPECT_EQ(sqlite3_exec(*held, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        return base->xSleep(base, microseconds);
    }

    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs watched{};
    static inline sqlite3** held = nullptr;
};
}

TEST_F(SaveFile, OpeningMigratesOlderFilesAndLeavesNewerOnesUntouched) {
    // version and tablesBefore describe the file before it is opened; writable decides what each
    // save must return and whether anything may be printed.
    struct Case {
        char const* what;
        int version; // -1: no file yet
        bool tablesBefore;
        bool writable;
        char const* versionAfter;
    };
    Case const cases[] = {
        {"a new file", -1, false, true, "2"},
        {"an empty file", 0, false, true, "2"},
        {"version 0 that has the tables", 0, true, true, "2"},
        {"version 1 without tables", 1, false, true, "2"},
        {"version 1 with tables", 1, true, true, "2"},
        {"the current version", 2, true, true, "2"},
        {"a newer version", 3, true, false, "3"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        // At -1 no statement runs, so there is no file when open is called. Other cases get their
        // version number, and those with tables also one finished level that has to survive the
        // migration.
        if (c.version >= 0)
            sql((c.tablesBefore ? schema : "") + "PRAGMA user_version = " + std::to_string(c.version) + ";" +
                (c.tablesBefore ? "INSERT INTO progress VALUES ('brakmoor', 'grass-2-01', 7);" : ""));
        std::string before = bytes();

        testing::internal::CaptureStderr();
        Preferences p;
        EXPECT_TRUE(p.open(file));
        EXPECT_EQ(p.isWritable(), c.writable);
        // A file of a newer version opens and yet takes no writes. Both saves have to say so by
        // returning false, and standard error must not be empty; in the writable cases it must be.
        EXPECT_EQ(p.finishLevel("brakmoor", "grass-2-02"), c.writable);
        EXPECT_EQ(p.saveRoster("brakmoor", rosterOf({{4, "Ace Alex", 1, false}})), c.writable);
        std::string complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(complaints.empty(), c.writable) << complaints;

        EXPECT_EQ(version(), c.versionAfter);
        if (!c.writable) {
            EXPECT_EQ(bytes(), before) << "not a byte written";
            // Nothing was written to this file, so the checks for new rows below do not apply.
            continue;
        }
        EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                  (std::vector<std::string>{"preferences", "progress", "recruits"}));
        std::vector<std::string> levels = rows("SELECT level FROM progress ORDER BY level");
        if (c.tablesBefore)
            EXPECT_EQ(levels, (std::vector<std::string>{"grass-2-01", "grass-2-02"})) << "kept rows";
        else
            EXPECT_EQ(levels, (std::vector<std::string>{"grass-2-02"}));
        EXPECT_EQ(rows("SELECT campaign, unique_id, name, rank FROM recruits"),
                  (std::vector<std::string>{"brakmoor|4|Ace Alex|1"}));
    }
}

TEST_F(SaveFile, GarbageFileStaysClosedUntouchedAndSaysSoOnce) {
    {
        std::ofstream out(file, std::ios::binary);
        // An SQLite file starts with a fixed header, which these bytes do not have.
        out << std::string(3000, 'x');
    }
    std::string before = bytes();
    testing::internal::CaptureStderr();
    Preferences p;
    EXPECT_FALSE(p.open(file));
    EXPECT_FALSE(p.isOpen());
    // Both start out filled, to show that a failed load empties what it is given and does not
    // leave old values that look like loaded ones.
    CampaignProgress progress = progressOf({"stale"});
    CampaignRoster roster = rosterOf({{3, "Old Name", 2, false}});
    EXPECT_FALSE(p.loadProgress("brakmoor", progress));
    EXPECT_FALSE(p.loadRoster("brakmoor", roster));
    EXPECT_TRUE(progress.finished.empty());
    EXPECT_TRUE(roster.recruits.empty());
    EXPECT_FALSE(p.finishLevel("brakmoor", "grass-2-01"));
    EXPECT_FALSE(p.setProgress("brakmoor", progressOf({"grass-2-01"})));
    EXPECT_FALSE(p.saveRoster("brakmoor", rosterOf({{1, "Ace Alex", 0, false}})));
    std::string complaints = testing::internal::GetCapturedStderr();
    // Each message ends in a line break, so one break means that the failed open and the five
    // calls after it printed a single line together.
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;
    EXPECT_NE(complaints.find("will not be saved"), std::string::npos) << complaints;
    EXPECT_EQ(bytes(), before);
    // A copy that gave up on the file does not keep the next one from writing it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).close();
    // p still exists at this point. The file is empty now, which counts as new, so this copy can
    // set it up and write it.
    Preferences next;
    EXPECT_TRUE(next.open(file));
    EXPECT_TRUE(next.isWritable());
}

TEST_F(SaveFile, SaveFolderThatIsAFileIsNamedOnceAndLeftAsItWas) {
    struct Case {
        char const* what;
        fs::path inTheWay;
        fs::path save;
    } const cases[] = {
        {"the save folder", folder / "Brakmoor", folder / "Brakmoor" / "Progress.db"},
        {"a folder above it", folder / "Quillstone Games", folder / "Quillstone Games" / "Brakmoor" / "Progress.db"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // In the second case the file stands one level above the save folder. The message must
        // name this path, the one that is in the way, and not the save's own.
        std::ofstream(c.inTheWay) << "not a folder";
        testing::internal::CaptureStderr();
        Preferences p;
        EXPECT_FALSE(p.open(c.save));
        EXPECT_FALSE(p.finishLevel("brakmoor", "grass-2-01"));
        std::string const complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(complaints, "Progress will not be saved: '" + c.inTheWay.string() + "' is a file, not a folder.\n");
        std::ifstream in(c.inTheWay);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder");
    }
}

// What the system says of the path is what the player needs: SQLite says only
// that it cannot open the file.
TEST_F(SaveFile, SaveThatCannotBeOpenedIsToldOnceWithTheSystemsReason) {
    struct Case {
        char const* what;
        fs::path save;
        char const* reason;
    } const cases[] = {
        {"a folder in its place", folder / "folder" / "Progress.db", "Is a directory"},
        {"a link to a folder that is gone", folder / "dangling" / "Progress.db", "No such file or directory"},
        {"a link to itself", folder / "loop" / "Progress.db", "Too many levels of symbolic links"},
        {"a folder it may not enter", folder / "shut" / "Progress.db", "Permission denied"},
    };
    for (Case const& c : cases)
        fs::create_directory(c.save.parent_path());
    fs::create_directory(folder / "folder" / "Progress.db");
    // The folder "gone" is never made, so the link is there but nothing can be opened or created
    // through it.
    fs::create_symlink(folder / "gone" / "Progress.db", folder / "dangling" / "Progress.db");
    // The link leads to its own path, so following it never arrives and the system gives up.
    fs::create_symlink(folder / "loop" / "Progress.db", folder / "loop" / "Progress.db");
    fs::permissions(folder / "shut", fs::perms::none);
    // The folders on the way are open to all: permissions bind a superuser's
    // run only through another user, so each case runs as nobody then.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    for (Case const& c : cases) {
        std::string const told =
            "Progress will not be saved: cannot open '" + c.save.string() + "': " + c.reason + ".\n";
        // The block runs in a child process, so changing the user and exiting do not touch the
        // test program. Code 3 means that the user could not be changed and 1 that a call
        // succeeded that should have failed. StrEq compares the child's whole error output, so a
        // second message would fail the case.
        EXPECT_EXIT(
            {
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    std::exit(3);
                Preferences p;
                CampaignRoster roster = rosterOf({{1, "Ace Alex", 0, false}});
                bool const playsOn =
                    !p.open(c.save) && !p.finishLevel("brakmoor", "grass-2-01") && !p.saveRoster("brakmoor", roster);
                std::exit(playsOn ? 0 : 1);
            },
            testing::ExitedWithCode(0), testing::StrEq(told))
            << c.what;
    }
    // A folder without permissions can be neither listed nor emptied, so its owner gets them back
    // before the test ends.
    fs::permissions(folder / "shut", fs::perms::owner_all);
}

// The stored level and recruit must load while each of the three saves returns false. The checks
// run in a child process: it exits with 3 if it cannot change the user, with 4 if the file turns
// out to be writable after all, with 1 on a wrong answer and with 0 when all is as expected.
TEST_F(SaveFile, ReadOnlyFileIsReadButNothingIsReportedAsSaved) {
    sql(schema + "PRAGMA user_version = 2;"
                 "INSERT INTO progress VALUES ('brakmoor', 'grass-tutorial', 1);"
                 "INSERT INTO recruits VALUES ('brakmoor', 8, 'Kid Kyle', 3);");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder loses its write permission too, because SQLite creates its journal beside the
    // database.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::string before = bytes();
    // Permissions do not bind the superuser: the check runs as nobody then.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                std::exit(3);
            if (access(file.c_str(), W_OK) == 0)
                std::exit(4);
            Preferences p;
            CampaignProgress progress;
            CampaignRoster roster;
            bool good = p.open(file) && !p.isWritable() && p.loadProgress("brakmoor", progress) &&
                        progress.finished == std::vector<std::string>{"grass-tutorial"} &&
                        p.loadRoster("brakmoor", roster) && roster.recruits.size() == 1 &&
                        !p.finishLevel("brakmoor", "grass-2-01") &&
                        !p.setProgress("brakmoor", progressOf({"grass-2-01"})) && !p.saveRoster("brakmoor", roster);
            std::exit(good ? 0 : 1);
        },
        testing::ExitedWithCode(0), "cannot be written");
    EXPECT_EQ(bytes(), before);
}

TEST_F(SaveFile, SaveThatFailsPartWayLeavesTheStoredRowsAsTheyWere) {
    Preferences p;
    ASSERT_TRUE(p.open(file));
    ASSERT_TRUE(p.setProgress("brakmoor", progressOf({"grass-tutorial", "grass-2-01"})));
    ASSERT_TRUE(p.saveRoster("brakmoor", rosterOf({{1, "Ace Alex", 2, false}, {2, "Big Ben", 0, false}})));
    // The file refuses one row, as a full disk or a damaged page would.
    sql("CREATE TRIGGER refuse_level BEFORE INSERT ON progress WHEN NEW.level = 'bad' BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER refuse_recruit BEFORE INSERT ON recruits WHEN NEW.name = 'Bad Row' BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    // These two lists are what each refused save below has to leave in the file.
    std::vector<std::string> const progressBefore = rows("SELECT level FROM progress ORDER BY level");
    std::vector<std::string> const rosterBefore = rows("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id");

    testing::internal::CaptureStderr();
    // grass-2-02 comes before the refused row and grass-2-03 after it. Neither may be stored, and
    // the two old levels must still be there, so the save has to work as a whole or not at all.
    EXPECT_FALSE(p.setProgress("brakmoor", progressOf({"grass-2-02", "bad", "grass-2-03"})));
    EXPECT_FALSE(p.finishLevel("brakmoor", "bad"));
    EXPECT_FALSE(p.saveRoster("brakmoor", rosterOf({{5, "Mad Mike", 1, false}, {6, "Bad Row", 0, false}})));
    // A refused win takes the roster after it down with it.
    EXPECT_FALSE(p.saveMission("brakmoor", "bad", rosterOf({{5, "Mad Mike", 1, false}})));
    std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("refused"), std::string::npos) << complaints;

    EXPECT_EQ(rows("SELECT level FROM progress ORDER BY level"), progressBefore);
    EXPECT_EQ(rows("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), rosterBefore);
    // A file that refuses to let the old rows go keeps them, and the new ones are not added to them.
    sql("CREATE TRIGGER refuse_clear BEFORE DELETE ON progress BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER refuse_dismissal BEFORE DELETE ON recruits BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.setProgress("brakmoor", progressOf({"grass-2-05"})));
    EXPECT_FALSE(p.saveRoster("brakmoor", rosterOf({{5, "Mad Mike", 1, false}})));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rows("SELECT level FROM progress ORDER BY level"), progressBefore);
    EXPECT_EQ(rows("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), rosterBefore);
    // The triggers against inserts stay, so the name 'Bad Row' is still refused in the next call.
    sql("DROP TRIGGER refuse_clear; DROP TRIGGER refuse_dismissal;");
    // A won mission whose roster is refused keeps no win either.
    EXPECT_FALSE(p.saveMission("brakmoor", "grass-2-04", rosterOf({{6, "Bad Row", 0, false}})));
    EXPECT_EQ(rows("SELECT level FROM progress ORDER BY level"), progressBefore);
    EXPECT_EQ(rows("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), rosterBefore);
    // Nothing is left half-open: the next save goes through, win and roster together.
    EXPECT_TRUE(p.saveMission("brakmoor", "grass-2-04", rosterOf({{5, "Mad Mike", 1, false}})));
    // The win is added to the two stored levels, whereas the roster is replaced: recruits 1 and 2
    // are gone and 5 is left.
    EXPECT_EQ(rows("SELECT level FROM progress ORDER BY level"),
              (std::vector<std::string>{"grass-2-01", "grass-2-04", "grass-tutorial"}));
    EXPECT_EQ(rows("SELECT unique_id FROM recruits"), (std::vector<std::string>{"5"}));
}

TEST_F(SaveFile, FileWhoseIndexNoLongerMatchesItsTableIsReadButNeverWritten) {
    sql(schema + "PRAGMA user_version = 2;"
                 "INSERT INTO progress VALUES ('brakmoor', 'grass-tutorial', 1);"
                 "INSERT INTO recruits VALUES ('brakmoor', 20, 'Ace Alex', 1), ('brakmoor', 30, 'Big Ben', 2),"
                 "('brakmoor', 40, 'Kid Kyle', 3);");
    // In the recruits' key index, the entry of id 30 is made to say 31; the table still says 30.
    std::vector<std::string> const where =
        rows("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
             "WHERE name = 'sqlite_autoindex_recruits_1'");
    ASSERT_EQ(where.size(), 1u);
    // The row reads as page and size with a bar between, for example "5|4096". stoul stops at the
    // bar, which gives the root page, and the text after the bar gives the page size.
    size_t const root = std::stoul(where[0]), pageSize = std::stoul(where[0].substr(where[0].find('|') + 1));
    std::string damaged = bytes();
    // A record keeps its columns one after another, so the campaign's text is followed at once by
    // the id, and an id as small as 30 takes a single byte.
    std::string const entry = std::string("brakmoor") + char(30);
    // The table's own row holds the same bytes, so the search has to start at the index's page.
    // Pages count from 1: page 5 of 4096 bytes starts at byte 4 * 4096 = 16384.
    size_t const at = damaged.find(entry, (root - 1) * pageSize);
    // A find beyond this page would be some other entry. npos is the largest value there is, so a
    // failed search stops here as well.
    ASSERT_LT(at, root * pageSize);
    // 31 still lies between the neighbours 20 and 40, so the index stays in order and merely
    // disagrees with the table.
    damaged[at + entry.size() - 1] = char(31);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    // Makes sure that SQLite itself sees the damage; otherwise the refusals below would prove
    // nothing.
    ASSERT_NE(rows("PRAGMA integrity_check"), (std::vector<std::string>{"ok"}));
    ASSERT_EQ(rows("SELECT level FROM progress"), (std::vector<std::string>{"grass-tutorial"})) << "simple reads work";

    testing::internal::CaptureStderr();
    Preferences p;
    EXPECT_TRUE(p.open(file));
    EXPECT_FALSE(p.isWritable());
    CampaignProgress progress;
    EXPECT_TRUE(p.loadProgress("brakmoor", progress));
    EXPECT_EQ(progress.finished, (std::vector<std::string>{"grass-tutorial"}));
    CampaignRoster roster;
    // Whether this load succeeds is left open. What counts is that the roster with its new recruit
    // is not stored afterwards.
    p.loadRoster("brakmoor", roster);
    roster.recruits.push_back({41, "New Nick", 0, false});
    EXPECT_FALSE(p.finishLevel("brakmoor", "grass-2-01"));
    EXPECT_FALSE(p.setProgress("brakmoor", progressOf({"grass-2-01"})));
    EXPECT_FALSE(p.saveRoster("brakmoor", roster));
    EXPECT_FALSE(p.saveMission("brakmoor", "grass-2-01", roster));
    std::string const complaints = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the output begins with this text. The detail after the bracket is not pinned.
    EXPECT_EQ(complaints.rfind("Progress will not be saved: '" + file.string() + "' is damaged (", 0), 0u)
        << complaints;
    EXPECT_EQ(complaints.find('\n'), complaints.size() - 1) << "one line: " << complaints;
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole binary file.
    EXPECT_TRUE(bytes() == damaged) << "not a byte written";
}

TEST_F(SaveFile, SecondCopyOnOneSaveReadsItButWritesNothing) {
    // Held in an optional so that reset can end the first copy in the middle of the test, which
    // gives up its hold on the file.
    std::optional<Preferences> first(std::in_place);
    ASSERT_TRUE(first->open(file));
    ASSERT_TRUE(first->saveMission("brakmoor", "grass-tutorial", rosterOf({{1, "Ace Alex", 1, false}})));
    std::string const before = bytes();

    testing::internal::CaptureStderr();
    {
        Preferences second;
        EXPECT_TRUE(second.open(file));
        EXPECT_FALSE(second.isWritable());
        CampaignProgress progress;
        CampaignRoster roster;
        EXPECT_TRUE(second.loadProgress("brakmoor", progress));
        EXPECT_TRUE(second.loadRoster("brakmoor", roster));
        EXPECT_EQ(progress.finished, (std::vector<std::string>{"grass-tutorial"}));
        ASSERT_EQ(roster.recruits.size(), 1u);
        // Its soldier falls; the first copy's still lives.
        roster.recruits.clear();
        EXPECT_FALSE(second.saveMission("brakmoor", "grass-2-01", roster));
        EXPECT_FALSE(second.saveRoster("brakmoor", roster));
        EXPECT_FALSE(second.finishLevel("brakmoor", "grass-2-02"));
        // An empty progress would clear the campaign's levels if it were written.
        EXPECT_FALSE(second.setProgress("brakmoor", {}));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Progress will not be saved: '" + file.string() + "' is in use by another copy of the game.\n");
    EXPECT_EQ(bytes(), before);

    // The second copy has come and gone, and the first can still write.
    EXPECT_TRUE(first->saveMission("brakmoor", "grass-2-01", rosterOf({{1, "Ace Alex", 2, false}})));
    first.reset();
    Preferences third;
    EXPECT_TRUE(third.open(file));
    EXPECT_TRUE(third.isWritable()) << "the lock goes with its copy";
}

// Another program writing the file holds its lock; the game's save waits for
// it and lands, beside what the other program wrote.
TEST_F(SaveFile, ASaveWaitsForAnotherProgramsLockAndLands) {
    sqlite3* other = nullptr;
    // Made before p, so that p opens its file through the watched layer and is destroyed while the
    // watch is still in place.
    LockReleasedOnTheThirdTry watch(other);
    LockReleasedOnTheThirdTry::sleeps = 0;
    Preferences p;
    ASSERT_TRUE(p.open(file));
    ASSERT_TRUE(p.isWritable());
    ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The transaction stays open with its row not yet committed, and its lock keeps the game from
    // writing until the watch commits it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO progress VALUES ('other', 'its-level', 0);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    // All of this happens on one thread: the save finds the file locked and sleeps between its
    // tries, the third sleep commits the other connection's transaction from inside that wait, and
    // a later try then gets the lock.
    EXPECT_TRUE(p.saveMission("brakmoor", "grass-2-01", rosterOf({{1, "Ace Alex", 2, false}})));
    EXPECT_GE(LockReleasedOnTheThirdTry::sleeps, 3) << "it did not wait";
    sqlite3_close(other);
    // The watch stays in place until the test ends and must not reach for a closed connection.
    other = nullptr;
    // Both rows are there, so the save neither lost the other program's row nor replaced it.
    EXPECT_EQ(rows("SELECT campaign, level FROM progress ORDER BY campaign"),
              (std::vector<std::string>{"brakmoor|grass-2-01", "other|its-level"}));
    EXPECT_EQ(rows("SELECT unique_id, name, rank FROM recruits"), (std::vector<std::string>{"1|Ace Alex|2"}));
}

TEST_F(SaveFile, RosterWhoseReadBrokeOffIsNotWrittenBack) {
    sql(schema + "PRAGMA user_version = 2;"
                 "INSERT INTO recruits VALUES ('brakmoor', 1, 'Ace Alex', 1), ('brakmoor', 2, 'Big Ben', 2);");
    Preferences p;
    ASSERT_TRUE(p.open(file));
    // A second copy of the game holds the file for longer than the read waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // Nobody commits this transaction during the load, so the load runs out of tries and returns
    // false.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    CampaignRoster roster;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.loadRoster("brakmoor", roster));
    // With the lock gone, the file itself would take a save again. If the next one is still
    // refused, it is because the failed load is remembered.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Saving the empty roster now would wipe the stored recruits.
    EXPECT_FALSE(p.saveRoster("brakmoor", roster));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(rows("SELECT unique_id FROM recruits ORDER BY unique_id"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(p.saveRoster("developer", roster)) << "other campaigns still save";
    // The roster now holds both stored recruits again, so saving it loses nothing.
    EXPECT_TRUE(p.loadRoster("brakmoor", roster));
    EXPECT_TRUE(p.saveRoster("brakmoor", roster)) << "a later full read lifts the guard";
}

TEST_F(SaveFile, LoadingRaisesTheIdSourcePastTheStoredIdsAndLeavesTheSquadAlone) {
    sql(schema + "PRAGMA user_version = 2;"
                 "INSERT INTO recruits VALUES ('brakmoor', 41, 'Ace Alex', 1), ('brakmoor', 3, 'Big Ben', 2),"
                 "('developer', 90, 'Other Otto', 1);");
    Preferences p;
    ASSERT_TRUE(p.open(file));
    CampaignRoster roster;
    // Leftovers from before the load: the recruit must be replaced by the stored ones, while the
    // squad's ids must stay.
    roster.recruits = {{1, "Left Over", 0, true}};
    roster.assigned = {1};
    ASSERT_TRUE(p.loadRoster("brakmoor", roster));
    ASSERT_EQ(roster.recruits.size(), 2u);
    // The rows were stored as 41, 3 and come back in the order of their ids.
    EXPECT_EQ(roster.recruits[0].uniqueId, 3u);
    EXPECT_EQ(roster.recruits[1].uniqueId, 41u);
    EXPECT_FALSE(roster.recruits[1].dead);
    EXPECT_EQ(roster.assigned, (std::vector<uint64_t>{1}));
    // One past 41, the largest id of this campaign. The developer campaign's 90 does not count.
    EXPECT_EQ(roster.identities.nextId, 42u);
    roster.identities.nextId = 100;
    ASSERT_TRUE(p.loadRoster("brakmoor", roster));
    EXPECT_EQ(roster.identities.nextId, 100u) << "stored ids below it leave it";
}

// Each stored value beside a recruit with id 1: what loads, whom the next
// hire is, what the next save stores, what the next run reads back, and the
// line on standard error.
TEST_F(SaveFile, StoredIdsAndRanksLoadAsRecruitsOrAreSkippedWithALine) {
    // The first id too large for SQLite's signed 64-bit integers. From here up an id is stored as
    // the negative number with the same bits: -1 in the file is the largest id, and -5 is the
    // largest less 4.
    constexpr uint64_t top = uint64_t(1) << 63;
    struct Recruit {
        uint64_t id;
        int rank;
        bool operator==(Recruit const&) const = default;
    };
    struct Case {
        char const* what;
        char const* id; // SQL values of the stored row
        char const* rank;
        std::vector<Recruit> loaded;
        uint64_t hired;
        std::vector<std::string> stored; // unique_id|rank, in the file's order
        char const* line;                // {} is the file
    };
    // The hire takes the id after the largest one loaded. After -5 that is the id stored as -4.
    // After -1 the count wraps past 0 to 1, which is held, so the hire gets 2. A skipped row does
    // not raise the count, so there the hire gets 2 as well.
    Case const cases[] = {
        {"the largest signed id",
         "9223372036854775807",
         "3",
         {{1, 2}, {top - 1, 3}},
         top,
         {"-9223372036854775808|0", "1|2", "9223372036854775807|3"},
         ""},
        {"the largest id", "-1", "3", {{~uint64_t(0), 3}, {1, 2}}, 2, {"-1|3", "1|2", "2|0"}, ""},
        {"a negative id", "-5", "3", {{~uint64_t(0) - 4, 3}, {1, 2}}, ~uint64_t(0) - 3, {"-5|3", "-4|0", "1|2"}, ""},
        {"id 0",
         "0",
         "3",
         {{1, 2}},
         2,
         {"1|2", "2|0"},
         "Skipped 1 recruit in '{}' whose id is 0; the next save leaves it out.\n"},
        {"a real id",
         "1.5",
         "3",
         {{1, 2}},
         2,
         {"1|2", "2|0"},
         "Skipped 1 recruit in '{}' whose id is not a whole number; the next save leaves it out.\n"},
        {"a text id",
         "'1x'",
         "3",
         {{1, 2}},
         2,
         {"1|2", "2|0"},
         "Skipped 1 recruit in '{}' whose id is not a whole number; the next save leaves it out.\n"},
        {"rank 99",
         "7",
         "99",
         {{1, 2}, {7, 6}},
         8,
         {"1|2", "7|6", "8|0"},
         "Took the nearest rank for 1 recruit in '{}' whose rank is outside 0 to 6; the next save stores that "
         "rank.\n"},
        {"rank -7",
         "7",
         "-7",
         {{1, 2}, {7, 0}},
         8,
         {"1|2", "7|0", "8|0"},
         "Took the nearest rank for 1 recruit in '{}' whose rank is outside 0 to 6; the next save stores that "
         "rank.\n"},
    };
    auto recruitsOf = [](CampaignRoster const& roster) {
        std::vector<Recruit> list;
        for (RecruitIdentity const& r : roster.recruits)
            list.push_back({r.uniqueId, int(r.rank)});
        return list;
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        // Last words no generated name has, so that the hire takes the next id at once.
        sql(schema +
            "PRAGMA user_version = 2; INSERT INTO recruits VALUES ('brakmoor', 1, 'Ace Qqzx', 2),"
            "('brakmoor', " +
            c.id + ", 'Big Qqzy', " + c.rank + ");");
        // Filled inside the block and used after it. The block ends the first copy, which would
        // otherwise still hold the file when the next one opens it.
        std::vector<Recruit> saved;
        {
            testing::internal::CaptureStderr();
            Preferences p;
            ASSERT_TRUE(p.open(file));
            CampaignRoster roster;
            ASSERT_TRUE(p.loadRoster("brakmoor", roster));
            EXPECT_EQ(recruitsOf(roster), c.loaded);
            // One more than the roster holds, so exactly one private is hired.
            std::vector<RecruitIdentity> squad = roster.assign(int(roster.recruits.size()) + 1);
            EXPECT_EQ(squad.back().uniqueId, c.hired) << "the new private joins at the end";
            EXPECT_TRUE(p.saveRoster("brakmoor", roster));
            saved = recruitsOf(roster);
            std::string line = c.line;
            // A case with an empty line has no place for the file name and stays empty, which
            // means that nothing may be printed.
            if (size_t at = line.find("{}"); at != std::string::npos)
                line.replace(at, 2, file.string());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
        }
        EXPECT_EQ(rows("SELECT unique_id, rank FROM recruits ORDER BY unique_id"), c.stored);

        testing::internal::CaptureStderr();
        Preferences next;
        ASSERT_TRUE(next.open(file));
        CampaignRoster roster;
        ASSERT_TRUE(next.loadRoster("brakmoor", roster));
        std::vector<Recruit> read = recruitsOf(roster);
        auto byId = [](Recruit const& a, Recruit const& b) { return a.id < b.id; };
        // The file orders ids as signed numbers and assign orders recruits by rank, so both lists
        // are put in the order of their unsigned ids before they are compared.
        std::sort(read.begin(), read.end(), byId);
        std::sort(saved.begin(), saved.end(), byId);
        EXPECT_EQ(read, saved) << "every recruit comes back, the hired one too";
        // The save before this has already left out the bad row or stored the corrected rank, so
        // the second load has nothing to report.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(SaveFile, ProgressAndRosterRoundTripPerCampaign) {
    Preferences p;
    ASSERT_TRUE(p.open(file));
    // Rows of another campaign, written past Preferences, which must still be there after all the
    // saves and clearings below.
    sql("INSERT INTO progress VALUES ('developer', 'menu', 3);"
        "INSERT INTO recruits VALUES ('developer', 9, 'Other Otto', 2);");
    // Holds both kinds of quotes and a statement of its own. It comes back unchanged only if it is
    // stored as a value and never becomes part of the SQL text.
    std::string const quoted = "grass-stayin'-alive\"; DROP TABLE progress; --";
    EXPECT_TRUE(p.finishLevel("brakmoor", quoted));
    // A time that the clock would not give, so that a second win writing its own time would show.
    sql("UPDATE progress SET timestamp = 5 WHERE campaign = 'brakmoor'");
    EXPECT_TRUE(p.finishLevel("brakmoor", quoted));
    EXPECT_EQ(rows("SELECT timestamp FROM progress WHERE campaign = 'brakmoor'"), (std::vector<std::string>{"5"}))
        << "the first win's time stays";

    CampaignProgress progress;
    ASSERT_TRUE(p.loadProgress("brakmoor", progress));
    EXPECT_EQ(progress.finished, (std::vector<std::string>{quoted}));
    // setProgress replaces the list: the quoted level goes, and the tutorial, given twice, is
    // stored once and without an error.
    EXPECT_TRUE(p.setProgress("brakmoor", progressOf({"grass-tutorial", "grass-2-01", "grass-tutorial"})));
    ASSERT_TRUE(p.loadProgress("brakmoor", progress));
    EXPECT_EQ(progress.finished, (std::vector<std::string>{"grass-2-01", "grass-tutorial"}));

    // Given with id 12 first and read back with id 4 first, since a load orders by id and not by
    // the order of saving.
    CampaignRoster roster = rosterOf({{12, "Mac O'Neil", 3, false}, {4, "Ace \"Two\" Alex", 0, false}});
    EXPECT_TRUE(p.saveRoster("brakmoor", roster));
    CampaignRoster loaded;
    ASSERT_TRUE(p.loadRoster("brakmoor", loaded));
    ASSERT_EQ(loaded.recruits.size(), 2u);
    EXPECT_EQ(loaded.recruits[0].name, "Ace \"Two\" Alex");
    EXPECT_EQ(loaded.recruits[1].name, "Mac O'Neil");
    EXPECT_EQ(loaded.recruits[1].rank, 3);

    // Empty lists are proper saves that clear this campaign's rows and leave the other campaign's
    // alone.
    EXPECT_TRUE(p.setProgress("brakmoor", {}));
    EXPECT_TRUE(p.saveRoster("brakmoor", {}));
    EXPECT_EQ(rows("SELECT campaign, level FROM progress"), (std::vector<std::string>{"developer|menu"}));
    EXPECT_EQ(rows("SELECT campaign, unique_id FROM recruits"), (std::vector<std::string>{"developer|9"}));
}

TEST_F(SaveFile, BeforeOpeningLoadsClearAndWritesDoNothing) {
    Preferences p;
    CampaignProgress progress = progressOf({"grass-2-01"});
    CampaignRoster roster = rosterOf({{2, "Big Ben", 1, false}});
    // The squad is not part of what a load fills, so it has to outlast the failed one.
    roster.assigned = {2};
    EXPECT_FALSE(p.loadProgress("brakmoor", progress));
    EXPECT_FALSE(p.loadRoster("brakmoor", roster));
    EXPECT_TRUE(progress.finished.empty());
    EXPECT_TRUE(roster.recruits.empty());
    EXPECT_EQ(roster.assigned, (std::vector<uint64_t>{2}));
    EXPECT_FALSE(p.finishLevel("brakmoor", "grass-2-01"));
    EXPECT_FALSE(p.saveRoster("brakmoor", roster));
    // A save without an open must not create the file either.
    EXPECT_FALSE(fs::exists(file));
}
