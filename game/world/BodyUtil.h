#pragma once

#include "Common/Vector2.h"
#include "game/world/Body.h"
#include "game/world/GameGeometry.h"

// Point and box tests against a body's boxes placed at its position. Inline:
// every map query runs them once per candidate body.
namespace BodyUtil {

// Half-open: a point on a box's right or bottom edge is outside it.
inline bool pointInBody(Body const& body, Vector2 p) {
    Vector2 at = body.getPosition();
    for (Box const& b : body.boxes) {
        float x = at.x + b.x, y = at.y + b.y;
        if (p.x >= x && p.x < x + b.w && p.y >= y && p.y < y + b.h)
            return true;
    }
    return false;
}

// Boxes that only touch do not overlap.
inline bool bodyBoxOverlapping(Body const& body, Vector2 corner, float w, float h) {
    Vector2 at = body.getPosition();
    for (Box const& b : body.boxes)
        if (GameGeometry::BoxesOverlap(at.x + b.x, at.y + b.y, b.w, b.h, corner.x, corner.y, w, h))
            return true;
    return false;
}

}
