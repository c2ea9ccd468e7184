/*
 * Holds a node's links and tells which of them can be used now. Verdicts are stored on the
 * neighbour that was tested, so all nodes linking to it share one map query.
 */
#include "game/world/MapSearchNode.h"

#include <algorithm>

#include "Common/Random.h"
#include "Common/Realtime.h"
#include "game/world/GameGeometry.h"
#include "game/world/MapBlockingCheck.h"

// The link is one-way; the reverse needs its own call. The interval is drawn once, at the first
// link: a fraction of 0.5 gives 110.
void MapSearchNode::addNeighbor(MapSearchNode* n) {
    if (std::find(neighbors.begin(), neighbors.end(), n) != neighbors.end())
        return;
    neighbors.push_back(n);
    // Spread the re-checks so that nodes do not all expire at once.
    if (recheckInterval == 0)
        recheckInterval = 100 + 20 * randomFraction();
}

std::vector<MapSearchNode*> MapSearchNode::getNeighbors(MapBlockingCheck& check) {
    float now = float(Realtime::now);
    std::vector<MapSearchNode*> result;
    for (MapSearchNode* m : neighbors) {
        bool blocked;
        // There is one cache slot per node, so asking with a different check replaces the verdict.
        // A test at 50 with interval 110 holds through 160.
        if (m->cacheInUse && m->cachedCheck == &check && now <= m->lastCheckTime + m->recheckInterval) {
            blocked = m->verdict;
        } else {
            blocked = check.isPointBlocked(m->position);
            m->lastCheckTime = now;
            m->verdict = blocked;
            m->cachedCheck = &check;
        }
        if (!blocked)
            result.push_back(m);
    }
    return result;
}

float MapSearchNode::getCost(MapSearchNode const* other) const {
    return GameGeometry::DistanceSquared(position, other->position);
}

float MapSearchNode::getEstimatedCost(MapSearchNode const* goal) const {
    return GameGeometry::DistanceSquared(position, goal->position);
}
