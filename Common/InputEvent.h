#pragma once

#include "Common/KeyCode.h"
#include "Common/Vector2.h"

#include <cstdint>

enum class InputEventType : uint8_t {
    Quit = 1,
    MouseMove = 2,
    MouseDown = 3,
    MouseUp = 4,
    MouseScroll = 5,
    TouchMoved = 6,
    TouchBegan = 7,
    TouchEnded = 8,
    TouchCancelled = 9,
    KeyDown = 10,
    KeyUp = 11,
    Char = 12,
    Resized = 13,
    Suspended = 15,
    Resumed = 16,
};

// One input event of the frame, positions in virtual-screen units. Fields a
// type does not carry stay zero.
struct InputEvent {
    InputEventType type{};
    Vector2 position;            // mouse and touch events
    Vector2 delta;               // mouse and touch events
    uint32_t button = 0;         // MouseDown, MouseUp: 1 left, 2 right, 4 middle, 0 another
    Vector2 scroll;              // MouseScroll
    uint64_t id = 0;             // touch events
    KeyCode key = KeyCode::None; // KeyDown, KeyUp
    uint32_t character = 0;      // Char: code point
    uint8_t repeat = 0;          // KeyDown, Char
    KeyModifiers modifiers = 0;  // KeyDown, KeyUp, Char
    // Resized: drawable width and height in pixels, then window width and height.
    float sizes[4] = {};
};
