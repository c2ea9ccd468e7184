#pragma once

#include "Common/Vector2.h"

class Body;

// Point and box tests against a body's boxes placed at its position.
namespace BodyUtil {

// Half-open: a point on a box's right or bottom edge is outside it.
bool pointInBody(Body const& body, Vector2 p);
// Boxes that only touch do not overlap.
bool bodyBoxOverlapping(Body const& body, Vector2 corner, float w, float h);

}
