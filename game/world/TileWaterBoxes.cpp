/*
 * Serves each tile's water and land boxes from a table of spans computed at compile time.
 */
#include "game/world/TileWaterBoxes.h"

#include "game/world/TileShapes.h"

#include <array>

namespace {

// Views of the tile table's boxes: nothing to build at run time.
constexpr std::array<TileWaterBoxes, TileShapes::tileCount> records = [] {
    std::array<TileWaterBoxes, TileShapes::tileCount> out{};
    for (int tile = 0; tile < TileShapes::tileCount; ++tile) {
        TileShapes::Tile const& t = TileShapes::tiles[tile];
        // The three spans share one type, so a swapped order would still compile; keep it matching
        // the fields of TileWaterBoxes.
        out[size_t(tile)] = {t.deep, t.shallow, t.land};
    }
    return out;
}();

}

TileWaterBoxes const& tileWaterBoxes(uint16_t tile) {
    // Static, so the returned reference outlives the call.
    static constexpr TileWaterBoxes empty{};
    return tile < TileShapes::tileCount ? records[tile] : empty;
}
