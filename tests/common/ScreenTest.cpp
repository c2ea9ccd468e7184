/*
 * Checks how a screen fits its virtual area into windows of other shapes and pixel densities. Each
 * test hands a window to update and reads back the sizes it derived: viewport sizes are in points,
 * while margins are fractions of the window.
 */
#include "Common/Screen.h"

#include <gtest/gtest.h>

TEST(Screen, LetterboxFitsTheVirtualScreenBetweenEqualBars) {
    struct Case {
        char const* name;
        Vector2 window;
        float dpi;
        Vector2 viewport;
        Vector2 margin;
    };
    // In the 2048 by 768 window the height allows a width of 1024, which leaves 512 at either
    // side: 512 / 2048 = 0.25. Exact 4:3 windows report 800 by 600 at both densities.
    Case const cases[] = {
        {"exact 4:3 at 2x keeps 800x600 points", {2048, 1536}, 2, {800, 600}, {0, 0}},
        {"exact 4:3 at 1x", {1024, 768}, 1, {800, 600}, {0, 0}},
        {"wider window gets side bars", {2048, 768}, 1, {1024, 768}, {0.25f, 0}},
        {"wider window at 2x", {2048, 768}, 2, {512, 384}, {0.25f, 0}},
        {"taller window gets top and bottom bars", {800, 1200}, 1, {800, 600}, {0, 0.25f}},
    };
    for (Case const& c : cases) {
        Screen s;
        s.update(c.window, c.dpi, {});
        EXPECT_EQ(s.size, Vector2(800, 600)) << c.name;
        EXPECT_EQ(s.windowSize, c.window) << c.name;
        EXPECT_FLOAT_EQ(s.viewportSize.x, c.viewport.x) << c.name;
        EXPECT_FLOAT_EQ(s.viewportSize.y, c.viewport.y) << c.name;
        EXPECT_FLOAT_EQ(s.margin.x, c.margin.x) << c.name;
        EXPECT_FLOAT_EQ(s.margin.y, c.margin.y) << c.name;
    }
}

TEST(Screen, FixedWidthKeepsTheWidthAndScalesInsets) {
    Screen s;
    s.fitMode = 1;
    s.update({1600, 1600}, 2, {10, 20, 30, 40});
    EXPECT_EQ(s.size, Vector2(800, 800));
    EXPECT_EQ(s.viewportSize, Vector2(800, 800));
    EXPECT_EQ(s.margin, Vector2(0, 0));
    // Points to virtual units: 800 / 1600 pixels, times 2 pixels per point.
    EXPECT_FLOAT_EQ(s.safeArea.top, 10);
    // The factor is 1, so the insets keep their numbers; right is the last one given.
    EXPECT_FLOAT_EQ(s.safeArea.right, 40);
}
