#pragma once

#include <cstdint>

// What a point is made of: the ground under it (from the tile map) or, for
// hits, the material of the body that was struck.
enum class Material : uint8_t {
    None = 0,
    Path = 1,
    Grass = 3,
    Water = 4,
    Airfield = 6,
    Snow = 8,
    Sand = 9,
};
