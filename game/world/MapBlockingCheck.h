#pragma once

#include <vector>

#include "Common/Vector2.h"
#include "game/world/BodyMaterial.h"

class Body;
class Map;

// One actor's notion of being blocked: the map plus the materials that stop
// it. Movement, line of sight and path search all ask through a check.
class MapBlockingCheck {
public:
    explicit MapBlockingCheck(Map* map = nullptr) : map(map) {}

    void addBlockingMaterial(BodyMaterial m);
    void removeBlockingMaterial(BodyMaterial m);
    bool isBlocking(BodyMaterial m) const;

    bool isPointBlocked(Vector2 p) const;
    bool isRadiusBlocked(Vector2 c, float r) const;
    bool isLineBlocked(Vector2 a, Vector2 b) const;
    // Whether the body would be blocked at position p; it never blocks itself.
    bool isBodyBlocked(Vector2 p, Body const& body) const;
    // The bodies at p with a blocking material, in the map's order.
    std::vector<Body*> getBlockingObjects(Vector2 p) const;

    Map* map;
    // Insertion order, no duplicates.
    std::vector<BodyMaterial> materials;
};
