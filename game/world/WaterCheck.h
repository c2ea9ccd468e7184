#pragma once

#include "Common/Vector2.h"
#include "game/world/WaterClass.h"

class Map;

// Classifies a point or a circle by the water bodies found there: a raft
// wins over shallow water, shallow over deep.
namespace WaterCheck {

WaterClass at(Map const& map, Vector2 p);
WaterClass inRadius(Map const& map, Vector2 c, float r);

}
