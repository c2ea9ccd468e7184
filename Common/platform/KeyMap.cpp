/*
 * Translates SDL scancodes to AppKey values in two steps: runs of neighbouring keys are shifted by
 * arithmetic, and the rest go through a switch. The arithmetic relies on the AppKey letters,
 * digits, function keys and keypad digits each being numbered consecutively, so reordering those
 * values breaks it. No state is kept, and the result depends on the scancode alone.
 */
#include "Common/platform/KeyMap.h"

#include "Common/platform/AppEvent.h"

#include <SDL2/SDL_scancode.h>

// Goes by a key's position, not its label: on a French layout the key marked A sits where a US
// keyboard has Q, and gives AppKey::Q.
uint32_t appKeyFromScancode(int scancode) {
    int const s = scancode;
    // A is scancode 4 and Z is 29, so 6 gives AppKey::A + 2, the C key.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return AppKey::A + uint32_t(s - SDL_SCANCODE_A);
    // Scancodes place 0 after 9 (1 to 9 are 30 to 38, 0 is 39), while AppKey counts up from Num0.
    // Scancode 34, the 5 key, gives Num0 + 1 + 4; 0 itself is left to the switch.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return AppKey::Num0 + 1 + uint32_t(s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return AppKey::F1 + uint32_t(s - SDL_SCANCODE_F1);
    // The function keys come in two separate runs, 58 to 69 and 104 to 115, with other keys
    // between them. The 12 continues the count, so F13 becomes AppKey::F1 + 12.
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24)
        return AppKey::F1 + 12 + uint32_t(s - SDL_SCANCODE_F13);
    // The keypad has the same order as the digit row, with 0 after 9, so KP_0 is also left to the
    // switch.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return AppKey::Kp0 + 1 + uint32_t(s - SDL_SCANCODE_KP_1);
    switch (s) {
    case SDL_SCANCODE_0:
        return AppKey::Num0;
    case SDL_SCANCODE_RETURN:
        return AppKey::Enter;
    case SDL_SCANCODE_ESCAPE:
        return AppKey::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return AppKey::Backspace;
    case SDL_SCANCODE_TAB:
        return AppKey::Tab;
    case SDL_SCANCODE_SPACE:
        return AppKey::Space;
    case SDL_SCANCODE_MINUS:
        return AppKey::Minus;
    case SDL_SCANCODE_EQUALS:
        return AppKey::Equal;
    case SDL_SCANCODE_LEFTBRACKET:
        return AppKey::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return AppKey::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
        return AppKey::Backslash;
    case SDL_SCANCODE_SEMICOLON:
        return AppKey::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return AppKey::Apostrophe;
    case SDL_SCANCODE_GRAVE:
        return AppKey::GraveAccent;
    case SDL_SCANCODE_COMMA:
        return AppKey::Comma;
    case SDL_SCANCODE_PERIOD:
        return AppKey::Period;
    case SDL_SCANCODE_SLASH:
        return AppKey::Slash;
    case SDL_SCANCODE_CAPSLOCK:
        return AppKey::CapsLock;
    case SDL_SCANCODE_PRINTSCREEN:
        return AppKey::PrintScreen;
    case SDL_SCANCODE_SCROLLLOCK:
        return AppKey::ScrollLock;
    case SDL_SCANCODE_PAUSE:
        return AppKey::Pause;
    case SDL_SCANCODE_INSERT:
        return AppKey::Insert;
    case SDL_SCANCODE_HOME:
        return AppKey::Home;
    case SDL_SCANCODE_PAGEUP:
        return AppKey::PageUp;
    case SDL_SCANCODE_DELETE:
        return AppKey::Delete;
    case SDL_SCANCODE_END:
        return AppKey::End;
    case SDL_SCANCODE_PAGEDOWN:
        return AppKey::PageDown;
    case SDL_SCANCODE_RIGHT:
        return AppKey::Right;
    case SDL_SCANCODE_LEFT:
        return AppKey::Left;
    case SDL_SCANCODE_DOWN:
        return AppKey::Down;
    case SDL_SCANCODE_UP:
        return AppKey::Up;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return AppKey::NumLock;
    case SDL_SCANCODE_KP_DIVIDE:
        return AppKey::KpDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
        return AppKey::KpMultiply;
    case SDL_SCANCODE_KP_MINUS:
        return AppKey::KpSubtract;
    case SDL_SCANCODE_KP_PLUS:
        return AppKey::KpAdd;
    case SDL_SCANCODE_KP_ENTER:
        return AppKey::KpEnter;
    case SDL_SCANCODE_KP_0:
        return AppKey::Kp0;
    case SDL_SCANCODE_KP_PERIOD:
        return AppKey::KpDecimal;
    case SDL_SCANCODE_KP_EQUALS:
        return AppKey::KpEqual;
    // Two different scancodes, 101 and 118, share one AppKey, so the mapping cannot be reversed
    // uniquely here.
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU:
        return AppKey::Menu;
    case SDL_SCANCODE_LCTRL:
        return AppKey::LeftControl;
    case SDL_SCANCODE_LSHIFT:
        return AppKey::LeftShift;
    case SDL_SCANCODE_LALT:
        return AppKey::LeftAlt;
    case SDL_SCANCODE_LGUI:
        return AppKey::LeftSuper;
    case SDL_SCANCODE_RCTRL:
        return AppKey::RightControl;
    case SDL_SCANCODE_RSHIFT:
        return AppKey::RightShift;
    case SDL_SCANCODE_RALT:
        return AppKey::RightAlt;
    case SDL_SCANCODE_RGUI:
        return AppKey::RightSuper;
    // Also takes negative values and SDL_SCANCODE_UNKNOWN, since the ranges above compare signed
    // numbers and start above zero.
    default:
        return AppKey::Invalid;
    }
}
