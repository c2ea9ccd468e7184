#pragma once

// What the ground of a level's tiles is at a point, by the tiles' own
// shapes (a shore tile is part grass, part water).

#include "tools/levelimport/SourceLevel.h"

// True where the point lies on water; outside the map, or on a tile without
// a shape, it is no water.
bool isWaterAt(SourceLevel const& level, float x, float y);
