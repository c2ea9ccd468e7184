#pragma once

#include <cstdint>
#include <vector>

#include "Common/IVector2.h"
#include "Common/Vector2.h"
#include "game/world/Material.h"

class Tileset;

// The ground of a level: a grid of tile ids over a tile set. It answers what
// ground lies at a point; where units swim or wade is decided by the static
// water bodies instead.
class Tilemap {
public:
    explicit Tilemap(Tileset& tileset) : tileset(tileset) {}

    void create(IVector2 size, IVector2 tileSize, std::vector<uint16_t> tiles);
    bool inside(Vector2 p) const;
    // The point must be inside: callers test inside() first.
    int getTileIndex(Vector2 p) const;
    int getTileIndex(int tx, int ty) const { return ty * size.x + tx; }
    Material getMaterial(Vector2 p) const;

    Tileset& tileset;
    IVector2 size;
    IVector2 tileSize;
    Vector2 worldSize;
    std::vector<uint16_t> tiles;
};
