#pragma once

// Whether a point of a compiled level lies on water, by its tiles' own
// shapes (a shore tile is part grass, part water); outside the map is dry.

#include "game/levels/LevelData.h"
#include "game/world/TileShapes.h"

#include <cmath>
#include <cstddef>

inline bool onWater(LevelData const& level, float x, float y) {
    int const column = int(std::floor(x / float(level.tileWidth)));
    int const row = int(std::floor(y / float(level.tileHeight)));
    if (column < 0 || row < 0 || column >= level.width || row >= level.height) {
        return false;
    }
    int const tile = level.tiles[size_t(row * level.width + column)];
    float const u = (x - float(column * level.tileWidth)) / float(level.tileWidth);
    float const v = (y - float(row * level.tileHeight)) / float(level.tileHeight);
    return tile < TileShapes::tileCount &&
           TileShapes::groundAt(TileShapes::tiles[tile].shape, u, v) == TileShapes::Ground::Water;
}
