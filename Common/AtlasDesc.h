#pragma once

#include "Common/IVector2.h"

#include <cstdint>

// Shape of a generated texture atlas file: how many layers, each of what size.
// The loaded image handle is the sprite batcher's business, not this record's.
struct AtlasDesc {
    int32_t textureCount;
    IVector2 textureSize;
};
