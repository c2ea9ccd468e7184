#pragma once

#include "Common/Vector2.h"

// An axis-aligned rectangle in world units, the unit of every collision shape.
// A box covers [x, x + w) x [y, y + h): its right and bottom edges are outside.
struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr bool operator==(Box const&) const = default;

    // Written so that a coordinate that is not a number is outside.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.y >= y && x + w > p.x && y + h > p.y; }
};
