/*
 * Checks the credits page at three levels: the text and scroll values it loads, the layout table
 * those values come from, and the sprites it queues when drawn. The drawing tests set startTime by
 * hand and pass the time to render, so every position follows from plain arithmetic instead of a
 * running clock. Backdrop and picture are read back through queued(), letters through dinGlyphs().
 * Expected letter positions are rebuilt from the raw font tables, so an error in the font's own
 * measuring cannot cancel itself out.
 */
#include "game/screens/CreditsScreen.h"
#include "game/screens/Layout.h"
#include "tests/screens/ScreenFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

TEST(CreditsScreen, ReadsItsScrollFromTheLayoutAndKeepsTheDefaultsForBadValues) {
    CreditsScreen credits;
    credits.load();
    EXPECT_EQ(credits.lines.size(), 14u);
    EXPECT_EQ(credits.lines[0], "Design, code, sound & graphics");
    // Four blocks of a role, its names and a blank line; a blank line and the address close the page.
    char const* const headings[] = {"Design, code, sound & graphics", "Additional sound design", "Music", "Testing"};
    for (size_t block = 0; block < 4 && credits.lines.size() == 14; ++block) {
        EXPECT_EQ(credits.lines[3 * block], headings[block]) << block;
        std::string const& names = credits.lines[3 * block + 1];
        EXPECT_FALSE(names.empty()) << block;
        // A '|' must not survive into the shown text.
        EXPECT_EQ(names.find('|'), std::string::npos) << names;
        EXPECT_EQ(credits.lines[3 * block + 2], "") << block;
    }
    if (credits.lines.size() == 14) {
        EXPECT_EQ(credits.lines[12], "");
        EXPECT_FALSE(credits.lines[13].empty());
        EXPECT_EQ(credits.lines[13].find('|'), std::string::npos) << credits.lines[13];
    }
    EXPECT_EQ(credits.speed, 26);
    EXPECT_EQ(credits.height, 1650);

    struct Case {
        char const* speed;
        char const* height;
        float expectedSpeed;
        float expectedHeight;
    } const cases[] = {
        {"40", "2000.5", 40, 2000.5f}, {"0", "0", 26, 1650},       {"fast", "tall", 26, 1650},
        {"nan", "inf", 26, 1650},      {"-26", "-1650", 26, 1650}, {"26 ", "", 26, 1650},
    };
    // Each value is judged on its own and must be a finite number above zero; otherwise the
    // default of 26 or 1650 stays. A fresh screen per case keeps one case's values from passing as
    // the next one's defaults.
    for (Case const& c : cases) {
        CreditsScreen screen;
        Layout const layout{"credits", {}, {{"height", c.height}, {"speed", c.speed}, {"sprite", "credits"}}};
        screen.readLayout(layout);
        EXPECT_EQ(screen.speed, c.expectedSpeed) << c.speed;
        EXPECT_EQ(screen.height, c.expectedHeight) << c.height;
    }
}

// Names match by case and in full, and an unknown or empty name gives null instead of a nearest
// match. The null checks before each dereference end the test early.
TEST(Layout, LookupsAreExact) {
    Layout const* credits = findLayout("credits");
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->properties.size(), 3u);
    EXPECT_EQ(findLayout("Credits"), nullptr);
    EXPECT_EQ(findLayout(""), nullptr);
    Layout const* menu = findLayout("mainmenu02");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(findLayoutItem(*menu, "StartButton"), nullptr);
    EXPECT_EQ(findLayoutItem(*menu, "StartButton")->y, 142);
    EXPECT_EQ(findLayoutItem(*menu, "startbutton"), nullptr);
}

TEST(Layout, TheSixLayoutsCarryTheirItemsAndPropertiesInTableOrder) {
    // Flattens a layout to one line, so that a changed field, a missing entry or a different order
    // all show up in a single string comparison. Flags are written in hex with their 0x prefix; a
    // layout without items goes straight from its name to its properties.
    auto described = [](Layout const& layout) {
        std::string text = std::string(layout.name) + ":";
        for (Layout::Item const& i : layout.items)
            text += fmt::format(" {} \"{}\" {} {} {:#x} {} {} {};", i.name, i.sprite, i.x, i.y, i.flags, i.value1,
                                i.value2, i.value3);
        for (Layout::Property const& p : layout.properties)
            text += fmt::format(" {}={};", p.key, p.value);
        return text;
    };
    char const* const expected[] = {
        R"(mainmenucommon: DemoLabel "demo-label" 734 16 0x72 50 110 0;)",
        R"(mainmenu02: Title "mainmenu02-title" 0 0 0x72 0 0 0; Padding "mainmenu02-padding" 0 378 0x72 0 0 0; )"
        R"(ButtonPaddingLeft "mainmenu02-padding-left" 0 0 0x73 0 0 0; )"
        R"(ButtonPaddingRight "mainmenu02-padding-right" 0 0 0x73 0 0 0; )"
        R"(StartButton "mainmenu02-start" 0 142 0x72 0 0 0; LoadButton "mainmenu02-load" 0 201 0x72 0 0 0; )"
        R"(CreditsButton "mainmenu02-credits" 0 260 0x72 0 0 0; QuitButton "mainmenu02-quit" 0 319 0x72 0 0 0;)",
        R"(playmenu: Title "mainmenu02-title" 0 0 0x72 0 0 0; Padding "mainmenu02-padding" 0 319 0x71 0 0 0; )"
        R"(ButtonPaddingLeft "playmenu-padding-left" 0 0 0x73 0 0 0; )"
        R"(ButtonPaddingRight "playmenu-padding-right" 0 0 0x73 0 0 0; PlayButton "playmenu-play" 0 142 0x72 0 0 0; )"
        R"(SaveButton "playmenu-save" 0 201 0x72 0 0 0; MainMenuButton "playmenu-mainmenu" 0 260 0x72 0 0 0;)",
        R"(savedialog: Title "mainmenu02-title" 0 0 0x71 0 0 0; Padding "mainmenu02-padding" 0 142 0x71 0 0 0; )"
        R"(YesButton "save-yes" 180 200 0x72 0 0 0; NoButton "save-no" 360 200 0x72 0 0 0;)",
        R"(load_game: Title "mainmenu02-title" 0 0 0x72 0 0 0; Background "load-background" 0 140 0x71 0 0 0; )"
        R"(ButtonPaddingLeft "options-padding-left" 0 0 0x73 0 0 0; )"
        R"(ButtonPaddingRight "options-padding-right" 0 0 0x73 0 0 0; BackButton "options-back" 0 542 0x72 0 0 0; )"
        R"(Slot0 "" 50 140 0x72 0 0 0; Slot1 "" 50 280 0x72 0 0 0; Slot2 "" 50 420 0x72 0 0 0; )"
        R"(Slot3 "" 405 140 0x72 0 0 0; Slot4 "" 405 280 0x72 0 0 0; Slot5 "" 405 420 0x72 0 0 0;)",
        R"(credits: height=1650; speed=26; sprite=credits;)",
    };
    // Has to stop the test on a mismatch, because the loop below indexes expected by the table's
    // size.
    ASSERT_EQ(layoutData.size(), std::size(expected));
    for (size_t i = 0; i < layoutData.size(); ++i)
        EXPECT_EQ(described(layoutData[i]), expected[i]) << i;
}

TEST_F(ScreenQueue, CreditsRiseFromTheBottomAndStartAgainAfterTheirHeight) {
    CreditsScreen credits;
    credits.load();
    credits.startTime = 100;
    // The top edge starts at the screen's height and rises 26 units a second: after 10 seconds it
    // is at 600 - 260 = 340. A full pass of 1650 units takes about 63.5 seconds, so the last case
    // lies one second into the second pass, at 574.
    struct Case {
        float now;
        float top;
    } const cases[] = {{100, 600}, {110, 340}, {100 + 1650.0f / 26 + 1, 600 - 26}};
    for (Case const& c : cases) {
        // Drops the sprites of the case before, or the count of two would fail from the second
        // case on.
        queued().clear();
        credits.render(engine.sprites, engine.fontDin, {800, 600}, c.now);
        ASSERT_EQ(queued().size(), 2u); // the black backdrop and the picture
        EXPECT_EQ(queued()[0].color, 0xff000000u);
        // A square of 16 scaled by a tenth of the screen covers it from its centre.
        EXPECT_EQ(queued()[0].transform.getTranslation(), (Vector2{400, 300}));
        EXPECT_EQ(queued()[0].transform.getScale(), (Vector2{80, 60}));
        EXPECT_NEAR(queued()[1].transform.getTranslation().y, c.top, 0.01f) << c.now;
    }
}

// Uses a screen 1000 wide, so that centring on a fixed width of 800 would be noticed: the 512 wide
// picture has to start at 244.
TEST_F(ScreenQueue, CreditLinesFollowThePictureCentredAndFortyTwoUnitsApart) {
    CreditsScreen credits;
    credits.load();
    credits.startTime = 100;
    credits.render(engine.sprites, engine.fontDin, {1000, 600}, 110);
    float const top = 600 - 260;
    ASSERT_EQ(queued().size(), 2u);
    EXPECT_EQ(queued()[1].transform.getTranslation(), (Vector2{(1000 - 512) / 2, top}));

    // Worked out from the font's metrics table, not through the font: at size
    // 32 every design pixel is 0.64 units, and a line is centred by the sum
    // of its glyphs' advances.
    float const s = 32.0f / 50.0f;
    struct Placed {
        Slice const* slice;
        Vector2 corner;
    };
    // One entry per expected glyph in drawing order, line by line and left to right, since the
    // comparison below goes by index.
    std::vector<Placed> want;
    for (size_t i = 0; i < credits.lines.size(); ++i) {
        std::vector<Glyph const*> glyphs;
        // The unsigned type keeps bytes above 127 from becoming negative indices, and the range
        // check must come before the table lookup. A character without a glyph adds neither a
        // sprite nor width.
        for (unsigned char c : credits.lines[i])
            if (c < 128 && font_din50.glyphIndex[c] >= 0)
                glyphs.push_back(&font_din50.glyphs[size_t(font_din50.glyphIndex[c])]);
        double width = 0;
        for (Glyph const* g : glyphs)
            width += s * g->advance;
        double pen = (1000 - width) / 2;
        // With top at 340 the first line is at 638 and each later one 42 lower; blank lines use up
        // their step too. These lie below the 600 unit screen, yet their glyphs are expected, so
        // leaving out lines beyond the edge would fail here.
        float const y = top + 256 + 42 + 42 * float(i);
        for (Glyph const* g : glyphs) {
            // glyphs and glyphSlices share their indices, so the pointer's distance from the start
            // of glyphs finds the slice. That is why the pointers must lead into the table and not
            // to copies.
            want.push_back({&font_din50.glyphSlices[g - font_din50.glyphs.data()],
                            {float(pen + s * g->xOffset), y + s * g->yOffset}});
            pen += s * g->advance;
        }
    }
    ASSERT_EQ(dinGlyphs().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // Compares addresses: the sprite must use the font table's own slice, not an equal copy.
        EXPECT_EQ(dinGlyphs()[i].slice, want[i].slice) << i;
        Vector2 const corner = dinGlyphs()[i].transform.getTranslation();
        EXPECT_NEAR(corner.x, want[i].corner.x, 0.01f) << i;
        EXPECT_NEAR(corner.y, want[i].corner.y, 0.01f) << i;
        EXPECT_EQ(dinGlyphs()[i].transform.getScale(), (Vector2{s, s})) << i;
        EXPECT_EQ(dinGlyphs()[i].color, 0xffffffffu) << i;
        EXPECT_EQ(dinGlyphs()[i].layer, Layer(47)) << i;
    }
}
