#pragma once

#include <cstdint>
#include <vector>

#include "Common/Vector2.h"
#include "game/world/Material.h"

struct Slice;

// The ordered tiles of a ground tile set: each a picture and a shape code
// that tells the ground material at a point inside the tile.
class Tileset {
public:
    struct Tile {
        Slice const* art = nullptr;
        uint8_t shape = 0;
    };

    // The material of tile `tile` at uv (0..1 across, v downward); None outside the set.
    Material material(int tile, Vector2 uv) const;
    static Material shapeMaterial(uint8_t shape, Vector2 uv);

    std::vector<Tile> tiles;
};

// The built-in set of 62 tiles (green, water, sand, snow, airfield).
extern Tileset tileset1;
