#pragma once

#include <cstdint>
#include <vector>

#include "Common/Vector2.h"

class MapBlockingCheck;

// A point of the sparse path-search graph laid on a 30-unit grid near static
// obstacles. Links to the first node in each of eight directions when the way
// is free; whether a neighbour is currently blocked is re-checked during
// searches and cached per blocking check for 100 to 120 s of real time.
class MapSearchNode {
public:
    explicit MapSearchNode(Vector2 position) : position(position) {}

    void addNeighbor(MapSearchNode* n);
    // The neighbours that the check finds free now, in link order.
    std::vector<MapSearchNode*> getNeighbors(MapBlockingCheck& check);
    // Both costs are squared distances.
    float getCost(MapSearchNode const* other) const;
    float getEstimatedCost(MapSearchNode const* goal) const;

    Vector2 position;
    std::vector<MapSearchNode*> neighbors;

    // Scratch of the current search.
    MapSearchNode* parent = nullptr;
    float g = 0;
    float h = 0;
    uint32_t searchId = 0;
    uint8_t searchList = 0; // 0 none, 1 open, 2 closed, valid while searchId matches

    // Blocked-verdict cache, consulted only once cacheInUse is set.
    uint8_t cacheInUse = 0;
    float lastCheckTime = 0;
    uint8_t verdict = 0;
    MapBlockingCheck const* cachedCheck = nullptr;
    float recheckInterval = 0;
};
