/*
 * Feeds the main menu hand-made frames of mouse and key events, then checks the hovered row, the
 * choice it returns, the sprites it queues and the sounds it starts. The tests reach the menu
 * through frame(), which builds the input and passes on the result of process: 0 for no choice,
 * otherwise the row's index plus one. The menu remembers the hovered and the pressed row between
 * frames, so the order of calls inside a test matters. Sprites are read from the queue of the base
 * fixture, sounds from the channels of a mixer local to the last test.
 */
#include "game/screens/MainMenu.h"
#include "Common/Input.h"
#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/screens/GUI.h"
#include "game/sound/SoundOutput.h"
#include "tests/screens/ScreenFixture.h"

namespace {

struct Menu : ScreenQueue {
    void SetUp() override {
        ScreenQueue::SetUp();
        menu.load();
        menu.enter(gui);
    }

    // One frame with the mouse at p (screen units) and the given events after the move.
    int frame(Vector2 screen, Vector2 p, std::vector<InputEvent> more = {}) {
        input.mousePosition = p;
        InputEvent move;
        move.type = InputEventType::MouseMove;
        move.position = p;
        // Replaces the whole list, so a press or key from the frame before is not delivered twice.
        input.events = {move};
        for (InputEvent& e : more) {
            // event() leaves the position unset; it is filled in here so that clicks land where
            // the mouse has just moved.
            e.position = p;
            input.events.push_back(e);
        }
        return menu.process(screen, input, gui, engine.sprites);
    }

    static InputEvent event(InputEventType type, KeyCode key = KeyCode::None) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }

    MainMenu menu;
    GUI gui;
    Input input;
};

}

TEST_F(Menu, RowsLieUnderTheLayoutsFirstRowAndFitWideScreens) {
    // Rows are 59 units high from y 142, with the lower bound inside and the upper one outside:
    // 200.9 is row 0, 201 row 1, and 319 is past the last. The page is 800 x 600, scaled to fit
    // and centred. On 1000 x 600 it starts at x 100, so x 50 misses and 150 hits; on 1600 x 1200
    // the scale is 2, so y 300 means 150, which is row 0.
    struct Case {
        Vector2 screen;
        Vector2 mouse;
        int hovered;
    } const cases[] = {
        {{800, 600}, {400, 142}, 0},     {{800, 600}, {400, 200.9f}, 0}, {{800, 600}, {400, 201}, 1},
        {{800, 600}, {400, 318.9f}, 2},  {{800, 600}, {400, 319}, -1},   {{800, 600}, {800, 150}, -1},
        {{800, 600}, {400, 141.9f}, -1}, {{1000, 600}, {50, 150}, -1},   {{1000, 600}, {150, 150}, 0},
        {{1600, 1200}, {400, 300}, 0},
    };
    for (Case const& c : cases) {
        frame(c.screen, c.mouse);
        EXPECT_EQ(menu.hovered, c.hovered) << c.mouse.x << ", " << c.mouse.y << " on " << c.screen.x;
    }
}

TEST_F(Menu, AClickOrEnterOnARowChoosesIt) {
    using T = InputEventType;
    EXPECT_EQ(frame({800, 600}, {400, 300}, {event(T::MouseDown), event(T::MouseUp)}), 3);
    EXPECT_EQ(frame({800, 600}, {400, 230}, {event(T::KeyDown, KeyCode::Enter)}), 2);
    // The press and the release come in separate frames here: the press alone chooses nothing, and
    // the release one frame later still counts as a click.
    EXPECT_EQ(frame({800, 600}, {400, 150}, {event(T::MouseDown)}), 0);
    EXPECT_EQ(frame({800, 600}, {400, 150}, {event(T::MouseUp)}), 1);
    // Pressed on one row and released on another: nothing.
    frame({800, 600}, {400, 150}, {event(T::MouseDown)});
    EXPECT_EQ(frame({800, 600}, {400, 230}, {event(T::MouseUp)}), 0);
    // A screen with no room draws nothing and takes no click.
    for (Vector2 empty : {Vector2{0, 600}, Vector2{800, 0}}) {
        // Empties the queue so that the check below sees only what the frames at this size add.
        queued().clear();
        EXPECT_EQ(frame(empty, {0, 0}, {event(T::KeyDown, KeyCode::Enter)}), 0) << empty.x;
        EXPECT_EQ(frame(empty, {0, 0}, {event(T::MouseDown), event(T::MouseUp)}), 0) << empty.x;
        EXPECT_TRUE(queued().empty()) << empty.x;
    }
}

TEST_F(Menu, DrawsTitleFillerAndThreeRowsThatLightUpUnderTheMouse) {
    frame({800, 600}, {400, 230});
    // Title, filler, then edges and label of each row.
    ASSERT_EQ(queued().size(), 11u);
    // 319 is 142 + 3 * 59, so the filler begins exactly where the last row ends.
    EXPECT_EQ(queued()[1].transform.getTranslation(), (Vector2{0, 319}));
    for (int row = 0; row < 3; ++row) {
        // Each row queues left edge, right edge and label, after the title and filler at 0 and 1.
        // Row 2 therefore has its edges at 8 and 9 and its label at 10, the last of the 11.
        Sprite const& label = queued()[size_t(4 + 3 * row)];
        EXPECT_EQ(label.layer, 47);
        // The mouse at y 230 is in row 1 (201 to 260), so only that label shows its second frame,
        // the lit one.
        EXPECT_EQ(label.slice, menu.rows[size_t(row)].label.frames[row == 1 ? 1 : 0]) << row;
        // Start is the wider label; Credits and Quit share a place.
        EXPECT_FLOAT_EQ(label.transform.getTranslation().x, row == 0 ? 275 : 301.5625f) << row;
        EXPECT_FLOAT_EQ(label.transform.getTranslation().y, 142 + 59 * float(row)) << row;
        // The edges fill the row from one side of the page to the other.
        Sprite const& left = queued()[size_t(2 + 3 * row)];
        Sprite const& right = queued()[size_t(3 + 3 * row)];
        EXPECT_FLOAT_EQ(left.transform.getTranslation().x, 0);
        float const rightEnd =
            right.transform.getTranslation().x + right.transform.getScale().x * float(right.slice->sourceWidth);
        EXPECT_FLOAT_EQ(rightEnd, 800) << row;
    }
}

TEST_F(Menu, ARowBlipsWhenTheMouseComesOntoItAndClicksUnlessItQuits) {
    // Nothing is mixed, so every sound keeps the channel it took.
    AudioMixer mixer;
    mixer.wire(&soundBank, false);
    ConnectSounds(&mixer);
    auto played = [&](uint32_t sound) {
        int n = 0;
        // Adds one for each channel that holds the sound, so the result is a running total since
        // the mixer was made, not a count for one frame.
        for (size_t i = 0; i < mixer.ui.channelCount(); ++i)
            n += mixer.ui.channel(i).bufferID == soundBank.lookup(sound);
        return n;
    };
    using T = InputEventType;
    // The blip and click counts are totals up to and including that step. Moving from 150 to 160
    // stays in row 0 and adds nothing; leaving for y 500 is silent, but coming back to 230 blips
    // again. The click at y 300 returns 3 and leaves the click count at 0, while the one at y 150
    // returns 1 and raises it.
    struct Step {
        Vector2 mouse;
        bool click;
        int result;
        int blips;
        int clicks;
    } const steps[] = {
        {{400, 150}, false, 0, 1, 0}, // the menu opens under the mouse
        {{400, 160}, false, 0, 1, 0}, {{400, 230}, false, 0, 2, 0}, {{400, 500}, false, 0, 2, 0},
        {{400, 230}, false, 0, 3, 0}, {{400, 300}, true, 3, 4, 0},  {{400, 150}, true, 1, 5, 1},
    };
    for (Step const& step : steps) {
        std::vector<InputEvent> more;
        if (step.click)
            more = {event(T::MouseDown), event(T::MouseUp)};
        EXPECT_EQ(frame({800, 600}, step.mouse, more), step.result) << step.mouse.y;
        EXPECT_EQ(played(Assets::Sound::MenuBlip), step.blips) << step.mouse.y;
        EXPECT_EQ(played(Assets::Sound::MenuClick), step.clicks) << step.mouse.y;
    }
    // The mixer is a local of this test, so the sound output has to let go of it before it is
    // destroyed.
    ConnectSounds(nullptr);
}
