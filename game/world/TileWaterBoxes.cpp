#include "game/world/TileWaterBoxes.h"

#include "game/world/TileShapes.h"

#include <array>

namespace {

TileWaterBoxes makeRecord(uint16_t tile) {
    TileShapes::Tile const& t = TileShapes::tiles[tile];
    auto list = [](std::span<Box const> boxes) { return std::vector<Box>(boxes.begin(), boxes.end()); };
    return {list(t.deep), list(t.shallow), list(t.land)};
}

}

TileWaterBoxes const& tileWaterBoxes(uint16_t tile) {
    static const TileWaterBoxes empty;
    if (tile >= TileShapes::tileCount)
        return empty;
    // Built on first use and kept.
    static std::array<TileWaterBoxes, TileShapes::tileCount> records;
    static std::array<bool, TileShapes::tileCount> built{};
    if (!built[tile]) {
        records[tile] = makeRecord(tile);
        built[tile] = true;
    }
    return records[tile];
}
