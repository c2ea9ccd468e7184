/*
 * Scans the frame's events for fresh key-downs, so a press is seen only in the frame whose events
 * hold it.
 */
#include "game/shell/ScreenKeys.h"

#include "Common/Input.h"

namespace {

// A range test that relies on the order of KeyCode: every code from RightShift through Menu
// counts.
bool isModifierOrMenu(KeyCode key) { return key >= KeyCode::RightShift && key <= KeyCode::Menu; }

}

bool anyKeyPressed(Input const& input) {
    for (InputEvent const& e : input.events)
        if (e.type == InputEventType::KeyDown && !e.repeat && !isModifierOrMenu(e.key) && e.key != KeyCode::Escape)
            return true;
    return false;
}

bool keyPressed(Input const& input, KeyCode key) {
    for (InputEvent const& e : input.events)
        if (e.type == InputEventType::KeyDown && !e.repeat && e.key == key)
            return true;
    return false;
}
