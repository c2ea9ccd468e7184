#pragma once

#include <cstdint>

// The game's key numbering: printable keys by their character (letters in lower
// case), special keys from 140. Every key without a mapping is None.
enum class KeyCode : uint32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Plus = 43,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Num0 = 48, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Equal = 61,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left = 140,
    Right = 141,
    Up = 142,
    Down = 143,
    PageDown = 144,
    PageUp = 145,
    End = 146,
    Home = 147,
    RightShift = 148,
    RightAlt = 149,
    RightControl = 150,
    RightSuper = 151,
    LeftShift = 152,
    LeftAlt = 153,
    LeftControl = 154,
    LeftSuper = 155,
    Menu = 156,
};

using KeyModifiers = uint8_t;

namespace KeyModifier {
constexpr KeyModifiers Shift = 1, Alt = 2, Super = 4, Control = 8;
}
