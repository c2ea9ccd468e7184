#pragma once

#include "Common/Slice.h"

#include <cstdint>

using Variant = std::uint8_t;

// What one graphic variant shows and how it collides: a record of the variant
// table that the asset generator writes (game/data/VariantTable.h). The game
// reads it through the lookups of game/render/Variants.h.
struct VariantArt {
    Slice const* slice;   // null for an id without a picture
    SliceHotspot hotspot; // the hotspot the picture was drawn with
    float scale;          // size factor of the drawn picture
    uint16_t firstBox;    // its collision boxes: boxCount entries of Variants::boxes from here
    uint16_t boxCount;
    Variant destroyed; // a building's destroyed picture; 0 for everything else
    Variant carryIcon; // a carried item's icon; 0 for everything else
};

// Where a fence or gate piece meets its neighbours along its line, from its
// position: x along a row, y down a column. The next piece of the line
// starts where this one ends. The scenery placement lays pieces by it; the
// game draws and collides without it.
struct LineEnds {
    Variant variant;
    float from, to;
};
