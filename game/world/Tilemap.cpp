/*
 * Maps world points to tiles of a row-major grid and asks the tile set for the ground at the spot
 * within the tile.
 */
#include "game/world/Tilemap.h"

#include <cassert>
#include <cmath>

#include "game/world/Tileset.h"

void Tilemap::create(IVector2 newSize, IVector2 newTileSize, std::vector<uint16_t> newTiles) {
    size = newSize;
    tileSize = newTileSize;
    IVector2 world = size * tileSize;
    worldSize = Vector2(float(world.x), float(world.y));
    tiles = std::move(newTiles);
}

bool Tilemap::inside(Vector2 p) const {
    // The right and bottom edges are outside, which keeps the column below size.x and the row
    // below size.y.
    return p.x >= 0 && p.y >= 0 && p.x / float(tileSize.x) < float(size.x) && p.y / float(tileSize.y) < float(size.y);
}

int Tilemap::getTileIndex(Vector2 p) const {
    assert(inside(p) && "Invalid tilemap coordinates");
    int tx = int(p.x / float(tileSize.x));
    int ty = int(p.y / float(tileSize.y));
    return size.x * ty + tx;
}

Material Tilemap::getMaterial(Vector2 p) const {
    int index = getTileIndex(p);
    if (index < 0 || index >= int(tiles.size()))
        return Material::None;
    // The remainder within the tile, scaled to 0..1: with 256-unit tiles, x = 300 lies in column 1
    // at u = 44 / 256, about 0.17.
    float u = std::fmod(p.x, float(tileSize.x)) / float(tileSize.x);
    float v = std::fmod(p.y, float(tileSize.y)) / float(tileSize.y);
    return tileset.material(tiles[size_t(index)], {u, v});
}
