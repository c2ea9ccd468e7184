/*
 * A pair of integers whose operators work component by component, so {3, 2} * {32, 16} is {96,
 * 32}.
 */
#pragma once

#include <cstdint>

// An integer pair: tile counts, tile sizes and screen sizes.
struct IVector2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr IVector2() = default;
    constexpr IVector2(int32_t x, int32_t y) : x(x), y(y) {}

    // Results must fit int32_t, since signed overflow is undefined; the same holds for the
    // operators below.
    constexpr IVector2 operator+(IVector2 o) const { return {x + o.x, y + o.y}; }
    constexpr IVector2 operator-(IVector2 o) const { return {x - o.x, y - o.y}; }
    constexpr IVector2 operator*(IVector2 o) const { return {x * o.x, y * o.y}; }
    constexpr IVector2 operator*(int32_t s) const { return {x * s, y * s}; }
    constexpr bool operator==(IVector2 const&) const = default;
};
