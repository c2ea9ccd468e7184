/*
 * Checks the two text screens around a level: the briefing that lists title, objectives and squad,
 * and the debriefing that reports how it went. The tests set what they need in a TestWorld's game,
 * open a screen on it and read the text that opening produced. The layout tests then render and
 * compare the queued sprites with positions worked out here from font measures. Opening comes
 * before rendering or processing, because the rows and lines under test are filled by then.
 */
#include "game/render/DrawLayer.h"
#include "game/screens/MissionEndScreen.h"
#include "game/screens/MissionObjectivesScreen.h"
#include "game/triggers/Trigger.h"
#include "game/world/Energy.h"
#include "tests/scenes/ComicFixture.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/world/TestWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A win trigger that supplies objective text and nothing else: eval() stays false, so it can hang
// on a game without ever ending the level.
class Objective : public Trigger {
public:
    explicit Objective(std::string text) : objective(std::move(text)) {}
    bool eval() override { return false; }
    std::string text() override { return objective; }
    bool isObjective() override { return true; }
    Class getClass() const override { return Class::TriggerWin; }

private:
    std::string objective;
};

using Lines = std::vector<std::string>;

}

// Objective text is split at newlines and each non-empty piece becomes a "* " line. With no piece
// left, or no trigger at all, "* NONE" stands in, so the block between the two blank lines is
// never empty. An empty squad still leaves the "With" heading and the blank after it.
TEST(MissionObjectivesScreen, ListsTitleObjectivesAndSquad) {
    struct Case {
        char const* name;
        char const* objectives; // null: no win trigger
        char const* title;
        Lines expected;
    } const cases[] = {
        {"no win trigger", nullptr, "Walk", {"\"Walk\"", "", "* NONE", "", "With", ""}},
        {"empty objective", "", "Walk", {"\"Walk\"", "", "* NONE", "", "With", ""}},
        {"two lines",
         "Kill all enemy\nDon't die",
         "Walk",
         {"\"Walk\"", "", "* Kill all enemy", "* Don't die", "", "With", ""}},
        {"empty pieces add nothing",
         "\nKill all enemy\n\nDon't die\n",
         "",
         {"\"\"", "", "* Kill all enemy", "* Don't die", "", "With", ""}},
    };
    for (Case const& c : cases) {
        TestWorld w;
        // Built even for the null case, with "" because a std::string can't be made from a null
        // pointer. What tells that case from the empty objective is whether winTrigger gets set
        // below.
        Objective trigger(c.objectives ? c.objectives : "");
        if (c.objectives)
            w.game.winTrigger = &trigger;
        MissionObjectivesScreen screen;
        screen.open(w.game, c.title, {});
        EXPECT_EQ(screen.lines, c.expected) << c.name;
        EXPECT_EQ(screen.prompt.lines, Lines{"Press any key to start."});
    }

    TestWorld w;
    MissionObjectivesScreen screen;
    screen.open(w.game, "Walk", {{7, "Baby Face Lachlan", 1, 0}, {8, "Maniac Marlon", 6, 0}});
    // Stops the test on a short list, where size() - 2 is unsigned and would wrap to a huge index.
    ASSERT_GE(screen.lines.size(), 2u);
    EXPECT_EQ(screen.lines[screen.lines.size() - 2], "* sgt. Baby Face Lachlan");
    EXPECT_EQ(screen.lines.back(), "* gen. Maniac Marlon");
}

TEST(MissionEndScreen, CountsTheSquadAndTheTimeOfThisLevel) {
    struct Case {
        uint32_t placed;
        int alive;
        float seconds;
        char const* aliveText;
        char const* lostText;
        char const* time;
    } const cases[] = {
        {6, 5, 125.5f, "5", "1", "2:05"},
        {3, 0, 10, "0", "3", "0:10"},
        // A soldier added after the load never shows as a negative loss.
        {1, 2, 0, "2", "0", "0:00"},
        {1, 1, 59.99f, "1", "0", "0:59"},
        {1, 1, 3600, "1", "0", "60:00"},
    };
    for (Case const& c : cases) {
        TestWorld w;
        // Adds enough recruits for the larger of the two counts, then empties the energy of those
        // from index alive on. For 6 placed and 5 alive, the sixth dies; for 1 and 2, two are
        // added and none dies.
        for (int i = 0; i < std::max(int(c.placed), c.alive); ++i) {
            Recruit& r = w.addRecruit({100.0f + 40 * float(i), 100});
            if (i >= c.alive)
                r.getEnergy()->setValue(0);
        }
        w.game.recruitsAtStart = c.placed;
        // The world's clock runs on across levels: only this level's part counts.
        w.game.levelStartTime = 1000;
        w.game.timer.time = 1000 + c.seconds;
        MissionEndScreen screen;
        screen.open(w.game, c.alive > 0, "Walk", 5);
        // The rows are read by fixed index below, so a changed row count must end the test here.
        ASSERT_EQ(screen.rows.size(), 9u);
        EXPECT_EQ(screen.rows[3].value, c.aliveText) << c.seconds;
        EXPECT_EQ(screen.rows[4].value, c.lostText) << c.seconds;
        EXPECT_EQ(screen.rows[5].value, c.time) << c.seconds;
    }
}

// The screen opens at 8 s. A key 0.375 s later is refused and one 0.5 s later is taken, so a key
// still being pressed from play can't dismiss the result unread. Either of the two flags is
// enough, and time passing without one does nothing.
TEST(MissionEndScreen, SaysWhatHappenedAndTakesKeysOnlyAfterAMoment) {
    TestWorld w;
    MissionEndScreen screen;
    screen.open(w.game, false, "Walk", 8);
    EXPECT_EQ(screen.rows[0].label, "MISSION FAILED");
    EXPECT_EQ(screen.rows[1].label, "\"Walk\"");
    EXPECT_EQ(screen.rows[7].label, "Press any key to try again");
    EXPECT_FALSE(screen.process(true, false, 8.375f));
    EXPECT_FALSE(screen.process(false, false, 9));
    EXPECT_TRUE(screen.process(true, false, 8.5f));
    EXPECT_TRUE(screen.process(false, true, 9));
    // Opening the same object again must replace the earlier outcome's texts.
    screen.open(w.game, true, "Walk", 10);
    EXPECT_EQ(screen.rows[0].label, "MISSION COMPLETE");
    EXPECT_EQ(screen.rows[7].label, "Press any key to continue");
}

TEST_F(ScreenQueue, TheDebriefingBoxIsAsWideAsItsWidestRowWithValuesFlushRight) {
    TestWorld w;
    MissionEndScreen screen;
    screen.open(w.game, true, "A title long enough to be the widest row", 0);
    screen.render(renderer, {800, 600});
    ASSERT_EQ(queued().size(), 9u);
    // The frame is nine sprites, three by three, so index 4 is the middle one. It is an 8-unit
    // square stretched to fill the inside, which makes its scale times 8 the inner size.
    Sprite const& inside = queued()[4];
    float const innerWidth = inside.transform.getScale().x * 8;
    float const left = inside.transform.getTranslation().x;
    // Measures the title row on its own, at the size the screen writes it, to get the expected
    // width independently of the box.
    Label title;
    title.text = screen.rows[1].label;
    title.size = 12;
    EXPECT_FLOAT_EQ(innerWidth, engine.fontComic.width(title));
    // The border adds 8 on each side, so the outer box is 16 wider than the inside and starts 8 to
    // its left.
    EXPECT_FLOAT_EQ(left - 8, (800 - (innerWidth + 16)) / 2);
    // Nine rows high, and set above the screen's middle.
    float const innerHeight = inside.transform.getScale().y * 8;
    EXPECT_FLOAT_EQ(innerHeight, 9 * engine.fontComic.height(12) * 1.2f);
    // Dividing the spare height by 2.6 instead of 2 lifts the box. With an inside 184 high the
    // outer box is 200, and its top lies at 400 / 2.6, about 154, where centring would give 200.
    EXPECT_FLOAT_EQ(inside.transform.getTranslation().y - 8, (600 - (innerHeight + 16)) / 2.6f);
}

// Twelve were placed and the world holds no recruits, so alive is 0 and lost is 12; 754 s is 12 *
// 60 + 34, or 12:34. The three values differ in width, so a shared left edge could not pass for a
// shared right one.
TEST_F(ComicQueue, TheDebriefingsValuesOfEveryWidthEndAtTheBoxsRightEdge) {
    TestWorld w;
    w.game.recruitsAtStart = 12;
    w.game.timer.time = 754;
    MissionEndScreen screen;
    screen.open(w.game, false, "A title long enough to be the widest row", 0);
    screen.render(renderer, {800, 600});
    // The frame's fill is the inner box: its right edge, and the first row's top.
    ASSERT_EQ(frame().size(), 9u);
    Sprite const& inside = frame()[4];
    float const right = inside.transform.getTranslation().x + inside.transform.getScale().x * 8;
    float const top = inside.transform.getTranslation().y;
    Lines values;
    for (size_t i = 0; i < screen.rows.size(); ++i) {
        std::string const& value = screen.rows[i].value;
        if (value.empty())
            continue;
        values.push_back(value);
        // Right alignment is expected as a start position: the box's right edge less the value's
        // own width, on the line of its row.
        std::vector<Sprite> const want =
            label(value, {right - width(value), top + float(i) * lineStep()}, 12, 0xff000000, DrawLayer::CaptionText);
        // The value's glyphs stand somewhere in the queue, in this place.
        bool found = false;
        // Slides a window of the value's length over the queue. The bound is written as a sum,
        // since subtracting the sizes would wrap when the queue is the shorter.
        for (size_t at = 0; !found && at + want.size() <= glyphs().size(); ++at) {
            found = true;
            for (size_t k = 0; found && k < want.size(); ++k) {
                Sprite const& g = glyphs()[at + k];
                Vector2 const d = g.transform.getTranslation() - want[k].transform.getTranslation();
                found = g.slice == want[k].slice && std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f;
            }
        }
        EXPECT_TRUE(found) << "row " << i << ": " << value;
    }
    // Without this, a screen whose values were all empty would skip every row above and pass.
    EXPECT_EQ(values, (Lines{"0", "12", "12:34"}));
}

// The page is 800 by 600, scaled to fit and centred. At 1024 by 600 the scale is 1 and 224 spare
// units leave 112 on the left; at 800 by 700 the spare 100 puts 50 above.
TEST_F(ComicQueue, TheBriefingPageWritesItsLinesDownTheRuledColumnAndCentresThePrompt) {
    TestWorld w;
    Objective trigger("Kill all enemy\nDon't die");
    w.game.winTrigger = &trigger;
    MissionObjectivesScreen screen;
    screen.load();
    screen.open(w.game, "Walk", {{7, "Baby Face Lachlan", 1, 0}});
    Vector2 const prompt = screen.prompt.size();
    struct Case {
        Vector2 screen;
        float s;
        Vector2 origin;
    } const cases[] = {{{1024, 600}, 1, {112, 0}}, {{1600, 1200}, 2, {0, 0}}, {{800, 700}, 1, {0, 50}}};
    for (Case const& c : cases) {
        // Rendering appends to both queues, the frame's and the font's, so the last case's sprites
        // have to go before the fixed indices and counts below hold.
        engine.sprites.passes[0].sprites.clear();
        engine.fontComic.sprites.passes[0].sprites.clear();
        screen.render(renderer, c.screen);
        // The page's picture, then the prompt's frame: its top-left corner centres the box on y 565.
        ASSERT_EQ(frame().size(), 10u) << c.screen.x;
        EXPECT_EQ(frame()[0].slice, screen.background);
        EXPECT_EQ(frame()[0].layer, DrawLayer::Page);
        EXPECT_EQ(frame()[0].transform.getTranslation(), c.origin);
        EXPECT_EQ(frame()[0].transform.getScale(), (Vector2{c.s, c.s}));
        // Worked out in page units first and scaled after. A prompt of 200 by 40 at scale 2 would
        // have its corner at (300, 545) * 2, or (600, 1090), from the page's origin.
        Vector2 const corner = c.origin + Vector2((800 - prompt.x) / 2, 565 - prompt.y / 2) * c.s;
        Vector2 const got = frame()[1].transform.getTranslation();
        EXPECT_NEAR(got.x, corner.x, 1e-3f) << c.screen.x;
        EXPECT_NEAR(got.y, corner.y, 1e-3f) << c.screen.x;

        // Every written line 16 page units below the last, blank ones keeping their place.
        std::vector<Sprite> want;
        for (size_t i = 0; i < screen.lines.size(); ++i) {
            if (screen.lines[i].empty())
                continue;
            Vector2 const at = c.origin + Vector2(323, 111 + 16 * float(i)) * c.s;
            std::vector<Sprite> const line = label(screen.lines[i], at, 12 * c.s, 0xff000000, DrawLayer::PageContent);
            want.insert(want.end(), line.begin(), line.end());
        }
        expectSameGlyphs(glyphs(), 0, want);
        std::vector<Sprite> const press =
            label("Press any key to start.", got + Vector2(8, 8) * c.s, 12, 0xff000000, DrawLayer::CaptionText);
        // The page's lines come first in the glyph queue; the total then shows that nothing but
        // the prompt's text was added to them.
        EXPECT_EQ(glyphs().size(), want.size() + press.size()) << c.screen.x;
    }
}
