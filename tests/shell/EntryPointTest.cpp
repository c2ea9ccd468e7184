/*
 * Checks what brakmoorMain makes of its arguments and what a lone frame does with input, with no
 * window opened. The description that comes back is inspected but not run, and frame is called
 * directly. The tests work on the global parameters, game and engine, so start puts back the
 * values that a case's options could have changed.
 */
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Takes the arguments after the program name, which it puts in front itself.
AppDescription start(std::vector<char const*> args) {
    args.insert(args.begin(), "brakmoor");
    parameters = Parameters{};
    game.timeScale = double(1.35f);
    return brakmoorMain(int(args.size()), const_cast<char**>(args.data()));
}

}

TEST(EntryPoint, DescribesTheWindowAndTheFourEntryPoints) {
    AppDescription const app = start({});
    EXPECT_EQ(app.width, 1024);
    EXPECT_EQ(app.height, 768);
    EXPECT_STREQ(app.title, "Brakmoor");
    EXPECT_TRUE(app.highDpi);
    EXPECT_EQ(app.init, &init);
    EXPECT_EQ(app.frame, &frame);
    EXPECT_EQ(app.event, &event);
    EXPECT_EQ(app.cleanup, &cleanup);
}

TEST(EntryPoint, SpeedAboveZeroReplacesTheWorldsTimeScale) {
    struct Case {
        std::vector<char const*> args;
        double scale;
    };
    // Each case starts from 1.35f widened to double, so the exact comparison holds. Of two speeds
    // the last counts: 2, then 0.5, leaves 0.5.
    Case const cases[] = {
        {{}, double(1.35f)},
        {{"--speed", "2", "--speed", "0.5"}, 0.5},
        {{"--speed", "-1"}, double(1.35f)},
        {{"--speed", "0"}, double(1.35f)},
        {{"--speed", "quick"}, double(1.35f)},
        {{"--speed"}, double(1.35f)},
    };
    for (Case const& c : cases) {
        start(c.args);
        EXPECT_EQ(game.timeScale, c.scale) << (c.args.empty() ? "" : c.args.back());
    }
}

// With nothing to draw into (here no window at all) a frame draws nothing
// and drops the events it was given, so none acts a frame late.
TEST(EntryPoint, AFrameWithoutADrawableDropsItsEvents) {
    InputEvent down;
    down.type = InputEventType::KeyDown;
    down.key = KeyCode::Escape;
    engine.input.events = {down};
    AppScreen const screen = appScreen;
    frame();
    EXPECT_TRUE(engine.input.events.empty());
    EXPECT_EQ(appScreen, screen);
}
