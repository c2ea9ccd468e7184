/*
 * Checks the level report at two depths: printed whole for a campaign, and as single lines for
 * small levels built in memory. The whole report is caught from standard output and split into
 * lines, so the tests on it depend on the compiled level data. The small levels come from object
 * and level, and notes cuts away the columns so that a case compares just the remarks. Text is
 * compared exactly, which makes column widths and trailing blanks part of what is tested.
 */
#include "game/diagnostics/LevelReport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <vector>

namespace {

using Key = LevelData::PropertyKey;

// Reading the captured text also ends the capture, so every call must run through to that point
// before another capture starts. The newline that closes the last line adds no empty entry.
std::vector<std::string> report(std::string_view campaign) {
    testing::internal::CaptureStdout();
    printLevelReport(campaign);
    std::vector<std::string> lines;
    std::istringstream in(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

LevelData::Object object(Class cls, uint32_t id, Vector2 position = {}, std::vector<LevelData::Property> props = {}) {
    LevelData::Object o;
    o.cls = cls;
    o.id = id;
    o.position = position;
    o.properties = std::move(props);
    return o;
}

// A level with a start mark and both end triggers, so that only the notes
// under test appear.
LevelData level(std::vector<LevelData::Object> objects) {
    // File and title are short enough for their columns, which notes relies on. Ids 1 to 3 are
    // taken by the marks here, so the objects a test passes in use ids from 4 up; a repeated id
    // would blur which object a link means.
    LevelData l;
    l.file = "test.xml";
    l.title = "Test";
    l.objects = {object(Class::PlayerStartMark, 1), object(Class::TriggerWin, 2), object(Class::TriggerLose, 3)};
    l.objects.insert(l.objects.end(), objects.begin(), objects.end());
    return l;
}

// Where the notes of a level line start while file and title fit their columns.
constexpr size_t NotesColumn = 5 + 33 + 2 + 24 + 2 + 6 + 2 + (3 + 2) * 4 + (4 + 2) * 2 + 5 + 2;

// The columns add up to 113 characters. A level without remarks still gets its two closing blanks,
// so its line is exactly that long and substr returns an empty string; a shorter line would make
// substr throw.
std::string notes(LevelData const& l) { return levelReportLine(1, 0, l).substr(NotesColumn); }

} // namespace

TEST(LevelReport, MainCampaignAgainstTheCompiledLevels) {
    std::vector<std::string> lines = report("brakmoor");
    // The checks below read the first four lines, the last and the one before it without further
    // tests, so a short report has to stop the test here.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "level report: campaign 'brakmoor' plays 53 levels and 8 scenes, of 58 levels imported");
    EXPECT_EQ(lines[1], "  #  file                               title                     import  sqd  gen  sau  veh  "
                        "tele  mine  crate  notes");
    EXPECT_EQ(lines[2], "  1  grass-tutorial.xml                 Tutorial                      38    1    -    -    -  "
                        "   -     -      4  ");
    EXPECT_EQ(lines[3], "      hq.xml                             scene 'hq-plan9', opening");
    EXPECT_EQ(lines.back(), "  the campaign never plays: menu.xml, hq-money.xml (scene stage), hq-score.xml (scene "
                            "stage), hq-weather.xml (scene stage), hq.xml (scene stage)");

    std::map<std::string, std::string> found;
    size_t levelLines = 0, sceneLines = 0;
    // Skips the summary and the header at the front and the list of unplayed levels at the end,
    // which leaves the level and scene lines.
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        std::string const& line = lines[i];
        EXPECT_EQ(line.find("NOT IMPORTED"), std::string::npos) << line;
        // Six blanks mark a scene. A level line can't start that way, as its number is set right
        // in the first three characters and so has a digit in the third.
        if (line.rfind("      ", 0) == 0) {
            ++sceneLines;
            EXPECT_TRUE(line.ends_with(", opening")) << line;
            continue;
        }
        ++levelLines;
        // Scenes don't use up a number: the levels count from 1 to 53 across them. The width of
        // two gives "  1" and " 53".
        EXPECT_EQ(line.substr(0, 3), fmt::format(" {:2}", levelLines)) << line;
        // Takes the name up to the first blank after column 5, so a level file name must hold no
        // blanks.
        std::string const file = line.substr(5, line.find(' ', 5) - 5);
        // Works while no name overruns its 33 characters; the longest one expected below,
        // grass-take-me-to-your-leader-.xml, fills them exactly.
        std::string const rest = line.substr(NotesColumn);
        if (!rest.empty())
            found[file] = rest;
    }
    EXPECT_EQ(levelLines, 53u);
    EXPECT_EQ(sceneLines, 8u);
    std::string const blasts = "no crate, blasts reach the saucers";
    std::string const vehicle = "no crate, a vehicle can be driven at the saucers";
    std::map<std::string, std::string> const expected = {
        {"grass-pit-stop-boys.xml", blasts},
        {"grass-2-03.xml", blasts},
        {"grass-2-12.xml", blasts},
        {"grass-cars-that-go-boom.xml", vehicle},
        {"snow-accept-my-sacrifice.xml", vehicle},
        {"grass-2-25.xml", vehicle},
        {"grass-2-15.xml", vehicle},
        {"grass-2-21.xml", vehicle},
        {"grass-2-14.xml", vehicle},
        {"grass-take-me-to-your-leader-.xml", "1 unresolved link"},
    };
    // Comparing whole maps also catches a remark on a level that should have none.
    EXPECT_EQ(found, expected);
    EXPECT_NE(lines[lines.size() - 2].find("grass-take-me-to-your-leader-.xml"), std::string::npos);
}

TEST(LevelReport, UnknownCampaignPrintsOnlyThatItIsUnknown) {
    // The lookup minds upper and lower case, and comparing the whole list shows that no header or
    // level line follows.
    EXPECT_EQ(report("Brakmoor"), std::vector<std::string>{"level report: no campaign named 'Brakmoor'"});
}

TEST(LevelReport, LevelLineCountsWhatMattersAndNotesMissingEssentials) {
    LevelData l;
    l.file = "a-level-whose-file-name-is-longer-than-its-column.xml";
    l.title = "Plain";
    // The car and the tank share the vehicle column, hence its 2. Kinds that don't occur print a
    // dash, not a zero. The level is built without the level helper, as that would add the marks
    // whose absence is tested.
    l.objects = {object(Class::Car, 1), object(Class::Tank, 2), object(Class::Mine, 3), object(Class::Teleport, 4)};
    // A long name pushes the rest of the line on; the title still fills its 24.
    std::string const expected = " 12  a-level-whose-file-name-is-longer-than-its-column.xml  Plain" +
                                 std::string(19, ' ') + "       7    -    -    -    2     1     1      -  " +
                                 "NO START MARK, NO WIN, NO LOSE";
    EXPECT_EQ(levelReportLine(12, 7, l), expected);
}

TEST(LevelReport, LinksAreLeadingDecimalIdsAboveZeroInTheLinkKeys) {
    struct Case {
        char const* text;
        bool link;
    } const cases[] = {
        {"0", false}, {"-12", false},         {" 12", false}, {"+12", false},  {"x12", false},
        {"", false},  {"99999999999", false}, {"0012", true}, {"12abc", true}, {"12", true},
    };
    for (Case const& c : cases) {
        // Each text runs with and without an object 12. A true link is reported just when its
        // target is absent; text that is no link stays silent both times. "0012" and "12abc" both
        // read as 12.
        for (bool present : {false, true}) {
            std::vector<LevelData::Object> objects = {object(Class::AirStrike, 10, {}, {{Key::Target1, c.text}})};
            if (present)
                objects.push_back(object(Class::Barrel, 12));
            EXPECT_EQ(notes(level(objects)), c.link && !present ? "1 unresolved link" : "") << c.text << present;
        }
    }
    // Keys outside 12 to 53 hold no links, and the count says how many.
    LevelData l =
        level({object(Class::Barrel, 20, {}, {{Key(11), "70"}, {Key(12), "71"}, {Key(53), "72"}, {Key(54), "73"}})});
    // 71 and 72 are counted, 70 and 73 are not, so keys 12 and 53 themselves belong to the range.
    EXPECT_EQ(notes(l), "2 unresolved links");
}

TEST(LevelReport, CrateNoteJudgesWhetherTheSaucersCanBeDestroyedWithoutGrenades) {
    // The saucer's box reaches 191 left and 82 up of its position, 385 by 248;
    // a grenade's blast reaches 100 units.
    LevelData::Object const destroyAll = object(Class::TriggerDestroyEnemyGenerators, 4);
    // At x = 1000 the box starts at 809. The barrel at 710 is 99 away and reaches it, the one at
    // 708 is 101 away and doesn't.
    auto saucer = [](uint32_t id, char const* energy, char const* golden = "false") {
        return object(Class::Saucer, id, {1000, 1000}, {{Key::Energy, energy}, {Key::Golden, golden}});
    };
    // The owner is the id of the saucer it belongs to. The cases use 5 throughout, and one puts a
    // barrel under that id to show that such a generator draws no remark.
    auto generator = [](uint32_t id, char const* owner) {
        return object(Class::EnemyGenerator, id, {}, {{Key::Owner, owner}});
    };
    // The cases differ from one another in few things: energy 2 yields to a blast and 3 doesn't,
    // while a vehicle serves even against 9. Without the trigger, or with a golden saucer or a
    // crate, there is nothing to remark on.
    struct Case {
        char const* name;
        std::vector<LevelData::Object> objects;
        char const* note;
    } const cases[] = {
        {"barrel beside a weak saucer",
         {destroyAll, saucer(5, "2"), generator(6, "5"), object(Class::Barrel, 7, {1000 - 191 - 99, 1000})},
         "no crate, blasts reach the saucers"},
        {"barrel out of reach",
         {destroyAll, saucer(5, "2"), generator(6, "5"), object(Class::Barrel, 7, {1000 - 191 - 101, 1000})},
         "NO CRATE AND NO BLAST IN REACH"},
        {"saucer stronger than a blast",
         {destroyAll, saucer(5, "3"), generator(6, "5"), object(Class::Barrel, 7, {1000, 1000})},
         "NO CRATE AND NO BLAST IN REACH"},
        {"no blast at all", {destroyAll, saucer(5, "1"), generator(6, "5")}, "NO CRATE AND NO BLAST IN REACH"},
        {"air strike on the saucer",
         {destroyAll, saucer(5, "2"), generator(6, "5"), object(Class::AirStrike, 8, {}, {{Key::Target3, "5"}})},
         "no crate, blasts reach the saucers"},
        {"a vehicle",
         {destroyAll, saucer(5, "9"), generator(6, "5"), object(Class::Car, 9)},
         "no crate, a vehicle can be driven at the saucers"},
        {"golden saucer", {destroyAll, saucer(5, "9", "true"), generator(6, "5")}, ""},
        {"owner is no saucer", {destroyAll, object(Class::Barrel, 5), generator(6, "5")}, ""},
        {"no generator trigger", {saucer(5, "9"), generator(6, "5")}, ""},
        {"crate", {destroyAll, saucer(5, "9"), generator(6, "5"), object(Class::PickupGrenades, 9)}, ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(notes(level(c.objects)), c.note) << c.name;
}
