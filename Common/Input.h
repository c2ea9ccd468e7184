#pragma once

#include "Common/InputEvent.h"
#include "Common/KeyCode.h"
#include "Common/Vector2.h"

#include <cstdint>
#include <vector>

struct AppEvent;
struct Screen;

// The frame's input: the state of keys, mouse and touches, and the events since
// the last frame in arrival order, every position in virtual-screen units. The
// state persists across frames; the frame clears events at its end.
struct Input {
    struct Touch {
        Vector2 position;
        uint64_t id = 0;
    };

    uint8_t keys[256] = {}; // by KeyCode; all unmapped keys share key 0
    KeyModifiers modifiers = 0;
    Vector2 mousePosition;
    uint8_t mouseButtons = 0; // 1 left, 2 right, 4 middle
    std::vector<Touch> touches;
    std::vector<InputEvent> events;
};

KeyModifiers KeyModifiersFromAppEvent(AppEvent const& event);

// Cmd+Q (Super+Q with no other modifier), on key down.
bool isQuitShortcut(AppEvent const& event, KeyModifiers modifiers);

// take false means the debug GUI has the focus: only key and button releases
// get through, so that nothing stays held while it has the focus.
void translateEvent(Input& input, AppEvent const& event, Screen const& screen, bool take);

// One event per changed touch; then touches holds every touch of the event.
void translateTouches(Input& input, AppEvent const& event, Screen const& screen, InputEventType type);

KeyCode mapKeyCode(uint32_t appKey);

// A window position in drawable pixels, or a movement, in virtual-screen units.
Vector2 mapScreenPosition(Screen const& screen, Vector2 pixels);
Vector2 mapScreenDelta(Screen const& screen, Vector2 pixels);
