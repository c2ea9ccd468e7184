#pragma once

// An axis-aligned rectangle in world units, the unit of every collision shape.
// A box covers [x, x + w) x [y, y + h): its right and bottom edges are outside.
struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr bool operator==(Box const&) const = default;
};
