/*
 * Turns a player's actions into events and hands them straight to the game's event(). Mouse points
 * are given on the virtual screen and converted to window pixels by at().
 */
#include "tests/flow/PlayerInput.h"

#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"

namespace {

// The margin is a share of the window on each side. In a window 1000 wide with margin 0.1, the
// bars are 100 and the picture 800, so the middle of the design size lands at 100 + 0.5 x 800 =
// 500.
AppEvent at(AppEventType type, Vector2 p) {
    Screen const& s = engine.screen;
    Vector2 const bars = s.margin * s.windowSize;
    Vector2 const shown = s.windowSize - bars * 2;
    Vector2 const pixels = bars + p / s.designSize * shown;
    AppEvent e;
    e.type = type;
    e.mouseX = pixels.x;
    e.mouseY = pixels.y;
    e.mouseButton = AppMouseButton::Left;
    return e;
}

}

void moveMouse(Vector2 p) { event(at(AppEventType::MouseMove, p)); }

void mouse(AppEventType type, Vector2 p) { event(at(type, p)); }

// Moves first, so the game has seen the pointer there before the button goes down.
void click(Vector2 p) {
    moveMouse(p);
    event(at(AppEventType::MouseDown, p));
    event(at(AppEventType::MouseUp, p));
}

void key(AppEventType type, uint32_t code, bool repeat) {
    AppEvent e;
    e.type = type;
    e.keyCode = code;
    e.keyRepeat = repeat;
    event(e);
}

void press(uint32_t code, int times) {
    for (int i = 0; i < times; ++i) {
        key(AppEventType::KeyDown, code);
        key(AppEventType::KeyUp, code);
    }
}

Vector2 centre(Box const& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }
