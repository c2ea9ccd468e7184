/*
 * Turns a list of materials into blocked-or-free answers by passing the map's queries a predicate
 * that accepts only listed materials. The list can be edited without a map, but the map pointer
 * must be set before a position query.
 */
#include "game/world/MapBlockingCheck.h"

#include <algorithm>

#include "game/world/Map.h"

// Keeping duplicates out means a single removal is enough to lift a material.
void MapBlockingCheck::addBlockingMaterial(BodyMaterial m) {
    if (!isBlocking(m))
        materials.push_back(m);
}

void MapBlockingCheck::removeBlockingMaterial(BodyMaterial m) {
    auto it = std::find(materials.begin(), materials.end(), m);
    if (it != materials.end())
        materials.erase(it);
}

bool MapBlockingCheck::isBlocking(BodyMaterial m) const {
    return std::find(materials.begin(), materials.end(), m) != materials.end();
}

bool MapBlockingCheck::isPointBlocked(Vector2 p) const {
    return map->anyAt(p, [&](Body* b) { return isBlocking(b->material); });
}

bool MapBlockingCheck::isRadiusBlocked(Vector2 c, float r) const {
    return map->anyInRadius(c, r, [&](Body* b) { return isBlocking(b->material); });
}

bool MapBlockingCheck::isLineBlocked(Vector2 a, Vector2 b) const {
    return map->anyOnLine(a, b, [&](Body* body) { return isBlocking(body->material); });
}

bool MapBlockingCheck::isBodyBlocked(Vector2 p, Body const& body) const {
    for (Box const& box : body.boxes) {
        // Tests the boxes as if the body stood at p, so a step can be tried before it is taken. A
        // box at offset (-5, -5) with p = (100, 50) is tested from corner (95, 45). A body without
        // boxes is never blocked.
        bool blocked = map->anyTouchingBox({p.x + box.x, p.y + box.y}, box.w, box.h,
                                           [&](Body* b) { return b != &body && isBlocking(b->material); });
        if (blocked)
            return true;
    }
    return false;
}

std::vector<Body*> MapBlockingCheck::getBlockingObjects(Vector2 p) const {
    std::vector<Body*> result;
    for (Body* b : map->getAt(p))
        if (isBlocking(b->material))
            result.push_back(b);
    return result;
}
