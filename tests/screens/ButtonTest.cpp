/*
 * Drives buttons with scripted input events and checks the clicks they report and the state they
 * leave in the shared GUI. That state is the id under the pointer (hot), the id holding the press
 * (active) and a data value set along with them. ProcessButton reads a frame's events for one
 * button at a time, so what one button leaves in the GUI decides what the next may do. Id 0 stands
 * for no widget.
 */
#include "game/screens/Button.h"
#include "Common/Input.h"
#include "game/screens/GUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int64_t A = 1;
constexpr int64_t B = 2;
// Button A spans x 0 to 100 and button B 200 to 300, so x 150 falls in the gap between them.
constexpr Vector2 InA{50, 25};
constexpr Vector2 InB{250, 25};
constexpr Vector2 Outside{150, 25};

InputEvent mouse(InputEventType type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    e.button = 1;
    return e;
}
InputEvent move(Vector2 p) { return mouse(InputEventType::MouseMove, p); }
InputEvent down(Vector2 p) { return mouse(InputEventType::MouseDown, p); }
InputEvent up(Vector2 p) { return mouse(InputEventType::MouseUp, p); }
// The id tells fingers apart: a press begun with one id isn't moved or ended by a touch with
// another.
InputEvent touch(InputEventType type, uint64_t id, Vector2 p) {
    InputEvent e = mouse(type, p);
    e.id = id;
    return e;
}
InputEvent enter(bool repeat) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = KeyCode::Enter;
    e.repeat = repeat ? 1 : 0;
    return e;
}

using Frame = std::vector<InputEvent>;

// Each frame runs button A and then button B, as a screen runs its buttons in turn.
struct Case {
    char const* name;
    std::vector<Frame> frames;
    // Per frame: "A", "B", "AB" or "" for the buttons that reported a click.
    std::vector<std::string> clicks;
    // The ids left in the GUI after the last frame, not after each one.
    int64_t hot;
    int64_t active;
    bool disableAOnLastFrame = false;
};

}

TEST(Button, ClicksNeedAPressAndAReleaseOnTheButton) {
    using T = InputEventType;
    // A click needs press and release on the same button. A mouse release leaves the button hot,
    // as the pointer is still there, while a lifted finger leaves nothing hot. For "hover moves
    // from one button to the next", A's call turns A hot and then cold again before Enter, so it
    // reports nothing; B's call reads the same events, turns hot at the second move and takes the
    // Enter.
    Case const cases[] = {
        {"mouse click", {{move(InA), down(InA), up(InA)}}, {"A"}, A, 0},
        {"press and release on later frames", {{move(InA), down(InA)}, {}, {up(InA)}}, {"", "", "A"}, A, 0},
        {"press inside, release outside", {{move(InA), down(InA), move(Outside), up(Outside)}}, {""}, 0, 0},
        {"press outside, release inside", {{down(Outside), move(InA), up(InA)}}, {""}, A, 0},
        {"a pressed button keeps others from turning hot", {{down(InA)}, {move(InB)}, {up(InB)}}, {"", "", ""}, 0, 0},
        {"a second press without a release changes nothing", {{down(InA)}, {down(InA)}}, {"", ""}, A, A},
        {"two clicks in one frame: the call stops at the first", {{down(InA), up(InA), down(InA)}}, {"A"}, A, 0},
        {"touch press and release", {{touch(T::TouchBegan, 5, InA), touch(T::TouchEnded, 5, InA)}}, {"A"}, 0, 0},
        {"another finger's release is ignored",
         {{touch(T::TouchBegan, 5, InA), touch(T::TouchEnded, 6, InA)}},
         {""},
         A,
         A},
        {"another finger's move is ignored",
         {{touch(T::TouchBegan, 5, InA), touch(T::TouchMoved, 6, Outside)}},
         {""},
         A,
         A},
        {"a mouse release ends a touch press", {{touch(T::TouchBegan, 5, InA), up(InA)}}, {"A"}, A, 0},
        {"a cancelled touch releases without a click",
         {{touch(T::TouchBegan, 5, InA), touch(T::TouchCancelled, 5, InA)}},
         {""},
         0,
         0},
        {"Enter clicks the hovered button", {{move(InA), enter(false)}}, {"A"}, A, 0},
        {"Enter with nothing hovered", {{move(Outside), enter(false)}}, {""}, 0, 0},
        {"a held Enter clicks again on each repeat",
         {{move(InA), enter(false)}, {enter(true)}, {enter(true)}},
         {"A", "A", "A"},
         A,
         0},
        {"hover moves from one button to the next", {{move(InA), move(InB), enter(false)}}, {"B"}, B, 0},
        {"a disabled button lets go and never clicks", {{move(InA), down(InA)}, {up(InA)}}, {"", ""}, 0, 0, true},
    };
    for (Case const& c : cases) {
        // One GUI per case, kept across its frames: that is how a press in one frame meets its
        // release in a later one.
        GUI gui;
        Input input;
        ASSERT_EQ(c.frames.size(), c.clicks.size()) << c.name;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            input.events = c.frames[f];
            // The buttons are made anew each frame, so the id alone links them to the state in the
            // GUI.
            Button a{A, {0, 0, 100, 50}, 0};
            Button const b{B, {200, 0, 100, 50}, 0};
            // The release then reaches a disabled A, which must drop both hot and active instead
            // of clicking.
            if (c.disableAOnLastFrame && f + 1 == c.frames.size())
                a.disabled = 1;
            std::string clicked;
            if (ProcessButton(gui, input, a))
                clicked += "A";
            if (ProcessButton(gui, input, b))
                clicked += "B";
            EXPECT_EQ(clicked, c.clicks[f]) << c.name << ", frame " << f;
        }
        EXPECT_EQ(gui.hot, c.hot) << c.name;
        EXPECT_EQ(gui.active, c.active) << c.name;
    }
}

TEST(Button, RectanglesHoldTheirLeftAndTopEdgesOnly) {
    Box const box{10, 20, 30, 40};
    EXPECT_TRUE(box.contains({10, 20}));
    EXPECT_TRUE(box.contains({39.99f, 59.99f}));
    EXPECT_FALSE(box.contains({40, 30}));
    EXPECT_FALSE(box.contains({20, 60}));
    // Comparisons with NaN are false, so contains() has to ask whether the point is inside; asking
    // whether it is outside and negating that would let NaN in.
    EXPECT_FALSE(box.contains({std::nanf(""), 30}));
}

TEST(Button, WhileOneWidgetHoldsThePressNoOtherTakesItOrTheHover) {
    // Run with the ids both ways round, so that neither the lower nor the higher id wins by its
    // value.
    for (auto [holder, other] : {std::pair<int64_t, int64_t>{2, 1}, {1, 2}}) {
        GUI gui;
        gui.makeActive(holder, 5);
        // Refused without a sign: the holder keeps both the press and its data.
        gui.makeActive(other, 6);
        EXPECT_EQ(gui.active, holder) << holder;
        EXPECT_EQ(gui.data, 5u) << holder;
        EXPECT_FALSE(gui.makeHot(other, 6)) << holder;
        EXPECT_EQ(gui.hot, 0) << holder;
        EXPECT_TRUE(gui.makeHot(holder, 5)) << holder;
        // Clearing the hover is allowed during a press; it is how a held button turns cold when
        // the pointer leaves it.
        EXPECT_TRUE(gui.makeHot(0, 0)) << holder;
        // Releasing lets the other widget have both.
        gui.makeActive(0, 0);
        EXPECT_EQ(gui.active, 0);
        EXPECT_TRUE(gui.makeHot(other, 6)) << holder;
        gui.makeActive(other, 6);
        EXPECT_EQ(gui.active, other) << holder;
        EXPECT_EQ(gui.data, 6u) << holder;
        gui.reset();
        EXPECT_EQ(gui.hot, 0);
        EXPECT_EQ(gui.active, 0);
        EXPECT_EQ(gui.data, 0u);
    }
}
