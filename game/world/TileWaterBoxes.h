#pragma once

#include <cstdint>
#include <span>

#include "game/world/Box.h"

// The static water and land boxes of one tile, in tile-local world units,
// approximating its art: deep water inside, a shallow rim, land outside.
struct TileWaterBoxes {
    std::span<Box const> deep;
    std::span<Box const> shallow;
    std::span<Box const> land;
};

// The record of a tile id; the empty record for ids without one.
TileWaterBoxes const& tileWaterBoxes(uint16_t tile);
