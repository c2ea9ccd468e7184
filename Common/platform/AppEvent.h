#pragma once

#include <cstdint>

// The app layer's own event record: what the window system reported, before the
// game turns it into its input. Positions are drawable pixels. Key codes follow
// the usual desktop numbering (printable keys by upper-case ASCII, special keys
// from 256) and name physical keys, whatever the keyboard layout.
enum class AppEventType : uint8_t {
    Invalid,
    KeyDown,
    KeyUp,
    Char,
    MouseDown,
    MouseUp,
    MouseScroll,
    MouseMove,
    MouseEnter,
    MouseLeave,
    TouchesBegan,
    TouchesMoved,
    TouchesEnded,
    TouchesCancelled,
    Resized,
    Iconified,
    Restored,
    Focused,
    Unfocused,
    Suspended,
    Resumed,
    QuitRequested,
};

enum class AppMouseButton : uint8_t { Left, Right, Middle, Other };

namespace AppModifier {
constexpr uint32_t Shift = 1, Control = 2, Alt = 4, Super = 8;
}

namespace AppKey {
constexpr uint32_t Invalid = 0, Space = 32, Apostrophe = 39, Comma = 44, Minus = 45, Period = 46, Slash = 47, Num0 = 48,
                   Num9 = 57, Semicolon = 59, Equal = 61, A = 65, Q = 81, Z = 90, LeftBracket = 91, Backslash = 92,
                   RightBracket = 93, GraveAccent = 96, Escape = 256, Enter = 257, Tab = 258, Backspace = 259,
                   Insert = 260, Delete = 261, Right = 262, Left = 263, Down = 264, Up = 265, PageUp = 266,
                   PageDown = 267, Home = 268, End = 269, CapsLock = 280, ScrollLock = 281, NumLock = 282,
                   PrintScreen = 283, Pause = 284, F1 = 290, F24 = 313, Kp0 = 320, Kp9 = 329, KpDecimal = 330,
                   KpDivide = 331, KpMultiply = 332, KpSubtract = 333, KpAdd = 334, KpEnter = 335, KpEqual = 336,
                   LeftShift = 340, LeftControl = 341, LeftAlt = 342, LeftSuper = 343, RightShift = 344,
                   RightControl = 345, RightAlt = 346, RightSuper = 347, Menu = 348;
}

struct AppTouch {
    uint64_t identifier = 0;
    float x = 0, y = 0;
    bool changed = false;
};

struct AppEvent {
    static constexpr int maxTouches = 8;

    AppEventType type = AppEventType::Invalid;
    uint32_t keyCode = AppKey::Invalid;
    bool keyRepeat = false;
    uint32_t modifiers = 0; // AppModifier bits
    uint32_t charCode = 0;
    AppMouseButton mouseButton = AppMouseButton::Other;
    float mouseX = 0, mouseY = 0;
    float mouseDx = 0, mouseDy = 0;
    float scrollX = 0, scrollY = 0;
    int numTouches = 0;
    AppTouch touches[maxTouches];
    int windowWidth = 0, windowHeight = 0;           // points
    int framebufferWidth = 0, framebufferHeight = 0; // pixels
    // The window system's own record of the event (an SDL_Event), valid only
    // during the event callback; the debug GUI's backend reads it.
    void const* native = nullptr;
};
