#include "game/shell/ScreenKeys.h"
#include "Common/Input.h"

#include <gtest/gtest.h>

// What the screens take as a press from one frame's events: a fresh key-down
// of a key that is neither a modifier, the menu key nor Escape; nothing else
// a player does (releasing a key, holding it, typing, the mouse) moves a
// screen on.
TEST(ScreenKeys, OnlyAFreshKeyDownOfAPlainKeyCountsAsAnyKey) {
    auto event = [](InputEventType type, KeyCode key = KeyCode::None, uint8_t repeat = 0) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.repeat = repeat;
        return e;
    };
    using T = InputEventType;
    struct Case {
        char const* what;
        InputEvent e;
        bool any;
        bool y;
    } const cases[] = {
        {"y pressed", event(T::KeyDown, KeyCode::Y), true, true},
        {"y held", event(T::KeyDown, KeyCode::Y, 1), false, false},
        {"y let go", event(T::KeyUp, KeyCode::Y), false, false},
        {"n pressed", event(T::KeyDown, KeyCode::N), true, false},
        {"space", event(T::KeyDown, KeyCode::Space), true, false},
        {"Enter", event(T::KeyDown, KeyCode::Enter), true, false},
        {"Home, below the modifiers", event(T::KeyDown, KeyCode::Home), true, false},
        {"right Shift", event(T::KeyDown, KeyCode::RightShift), false, false},
        {"left Shift", event(T::KeyDown, KeyCode::LeftShift), false, false},
        {"Menu", event(T::KeyDown, KeyCode::Menu), false, false},
        {"Escape", event(T::KeyDown, KeyCode::Escape), false, false},
        {"a typed character", event(T::Char), false, false},
        {"a mouse move", event(T::MouseMove), false, false},
        {"a click", event(T::MouseDown), false, false},
        {"a release", event(T::MouseUp), false, false},
    };
    for (Case const& c : cases) {
        Input input;
        input.events = {c.e};
        EXPECT_EQ(anyKeyPressed(input), c.any) << c.what;
        EXPECT_EQ(keyPressed(input, KeyCode::Y), c.y) << c.what;
    }
    Input none;
    EXPECT_FALSE(anyKeyPressed(none));
}
