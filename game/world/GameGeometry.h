#pragma once

#include <cstdint>

#include "Common/Vector2.h"
#include "game/world/Box.h"

class Body;
class MapBlockingCheck;

// The small 2D helpers of the simulation: distances, range and overlap tests,
// stepping a point toward a target, direction quantising and free-spot search.
// Single precision, y grows downward; boxes are half-open and touching boxes
// do not overlap.
namespace GameGeometry {

float Distance(Vector2 a, Vector2 b);
float DistanceSquared(Vector2 a, Vector2 b);
// Strict: two points exactly r apart are not within range.
bool WithinRange(Vector2 a, Vector2 b, float r);
inline bool BoxesOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return !(x2 >= x1 + w1 || y2 >= y1 + h1 || x1 >= x2 + w2 || y1 >= y2 + h2);
}
// Touching counts as meeting.
bool LineIntersectingLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
bool LineIntersectingRectangle(float x0, float y0, float x1, float y1, float left, float top, float right,
                               float bottom);
bool CircleIntersectingBox(float cx, float cy, float r, Box const& box);
// Moves p toward target by at most speed * dt. Returns the part of dt used when
// p arrives (0 when speed is 0), or -1 while still on the way.
float Move(Vector2& p, Vector2 target, float speed, float dt);

}

// Drawing direction of a heading (radians clockwise from up): 0..7 or 0..15.
uint8_t directionIndex8(float angle);
uint8_t directionIndex16(float angle);

struct FreeSpot {
    bool found = false;
    Vector2 position;
    Vector2 direction;
};

// The first of eight spots around centre, distance away, where the body is
// not blocked by the check; when every one is blocked, found is false and the
// last candidate is returned.
FreeSpot findFreeSpot(Body const& body, MapBlockingCheck& check, Vector2 centre, float distance);
