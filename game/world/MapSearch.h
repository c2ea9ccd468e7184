#pragma once

#include <memory>
#include <vector>

#include "Common/Vector2.h"
#include "game/world/MapSearchNode.h"

class MapBlockingCheck;

// Building the search graph of a level and A* over it.
namespace MapSearch {

// Row-major grid of cols x rows slots, null where no node.
std::vector<std::unique_ptr<MapSearchNode>> createNodes(int cols, int rows, float spacing, MapBlockingCheck& check);
std::vector<MapSearchNode*> filterNonNullNodes(std::vector<std::unique_ptr<MapSearchNode>> const& grid);
// The free node nearest to p (the earlier on equal distance), or null.
MapSearchNode* findClosest(std::vector<MapSearchNode*> const& nodes, Vector2 p, MapBlockingCheck& check);
// The nodes after start up to and including goal; empty when none or start is goal.
std::vector<MapSearchNode*> findPath(MapSearchNode* start, MapSearchNode* goal, MapBlockingCheck& check);

}
