/*
 * Turns a level position into a tile and a place within that tile, then asks the tile's shape for
 * the ground there.
 */
#include "tools/levelimport/LevelGround.h"

#include "game/world/TileShapes.h"

#include <cmath>
#include <cstddef>

bool isWaterAt(SourceLevel const& level, float x, float y) {
    // Rounding down matters left of the map: with 32-wide tiles, x = -3 gives column -1, which is
    // refused, where a bare cast would give 0.
    int const column = static_cast<int>(std::floor(x / static_cast<float>(level.tileWidth)));
    int const row = static_cast<int>(std::floor(y / static_cast<float>(level.tileHeight)));
    if (column < 0 || row < 0 || column >= level.width || row >= level.height) {
        return false;
    }
    int const tile = level.tiles[static_cast<std::size_t>(row * level.width + column)];
    if (tile >= TileShapes::tileCount) {
        return false;
    }
    float const u = (x - static_cast<float>(column * level.tileWidth)) / static_cast<float>(level.tileWidth);
    float const v = (y - static_cast<float>(row * level.tileHeight)) / static_cast<float>(level.tileHeight);
    return TileShapes::groundAt(TileShapes::tiles[tile].shape, u, v) == TileShapes::Ground::Water;
}
