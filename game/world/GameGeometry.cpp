/*
 * Answers the geometric questions of the world: distances, intersections of segments, circles and
 * boxes, stepping towards a target, and turning angles into sectors. The functions keep no state;
 * the last one, the search for a free spot around a centre, leaves the collision test to the check
 * it is given.
 */
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <cmath>

#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

namespace GameGeometry {

float Distance(Vector2 a, Vector2 b) { return std::sqrt(DistanceSquared(a, b)); }

float DistanceSquared(Vector2 a, Vector2 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Compares squares to spare the root. The limit is exclusive: points exactly r apart are out of
// range.
bool WithinRange(Vector2 a, Vector2 b, float r) { return r * r > DistanceSquared(a, b); }

namespace {

float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

bool within(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// 1 when P and Q lie on the same side of AB, -1 when on opposite sides, 0 when
// one of them touches the line (collinear overlaps resolved on the axis).
int sideTest(float ax, float ay, float bx, float by, float px, float py, float qx, float qy) {
    // The sign of each product tells the side. For A (0,0), B (10,0), P (0,5) and Q (0,-5) they
    // are 50 and -50, so the result is -1. Measuring Q from B instead of A gives the same sign, as
    // both lie on the line.
    float c1 = cross(bx - ax, by - ay, px - ax, py - ay);
    float c2 = cross(bx - ax, by - ay, qx - bx, qy - by);
    if (c1 != 0 && c2 != 0)
        return ((c1 > 0) == (c2 > 0)) ? 1 : -1;
    if (ax == bx && bx == px && px == qx)
        return (within(py, ay, by) || within(qy, ay, by)) ? 0 : 1;
    if (ay == by && by == py && py == qy)
        return (within(px, ax, bx) || within(qx, ax, bx)) ? 0 : 1;
    return 0;
}

}

bool LineIntersectingLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    // Both tests are needed: one alone would accept a segment that crosses the other's line beyond
    // its ends.
    return sideTest(ax, ay, bx, by, cx, cy, dx, dy) < 1 && sideTest(cx, cy, dx, dy, ax, ay, bx, by) < 1;
}

bool LineIntersectingRectangle(float x0, float y0, float x1, float y1, float left, float top, float right,
                               float bottom) {
    auto inside = [&](float x, float y) { return x >= left && x < right && y >= top && y < bottom; };
    if (inside(x0, y0) || inside(x1, y1))
        return true;
    // The right edge needs no test: a segment crossing it ends inside or crosses another edge.
    return LineIntersectingLine(x0, y0, x1, y1, left, top, right, top) ||
           LineIntersectingLine(x0, y0, x1, y1, left, top, left, bottom) ||
           LineIntersectingLine(x0, y0, x1, y1, left, bottom, right, bottom);
}

bool CircleIntersectingBox(float cx, float cy, float r, Box const& box) {
    float right = box.x + box.w;
    float bottom = box.y + box.h;
    if (cx >= box.x && cx < right && cy >= box.y && cy < bottom)
        return true;
    // Level with the box horizontally, the nearest point is on the top or bottom edge. For a box
    // from 0 to 10 on both axes, a centre of (5,-3) is 3 away, so a radius of 4 hits and a radius
    // of 3 does not.
    if (box.x < cx && cx < right && (r > std::fabs(box.y - cy) || r > std::fabs(bottom - cy)))
        return true;
    if (box.y < cy && cy < bottom && (r > std::fabs(box.x - cx) || r > std::fabs(right - cx)))
        return true;
    // Otherwise a corner decides, again exclusively: a circle that just touches it does not
    // intersect.
    float r2 = r * r;
    Vector2 c(cx, cy);
    return r2 > DistanceSquared(c, {box.x, box.y}) || r2 > DistanceSquared(c, {right, box.y}) ||
           r2 > DistanceSquared(c, {box.x, bottom}) || r2 > DistanceSquared(c, {right, bottom});
}

// Returns the time used once the target is reached, or -1 while still on the way. At speed 10 and
// dt 0.1 the reach is 1: a target 0.5 away is reached after 0.05, leaving the caller the other
// half of dt.
float Move(Vector2& p, Vector2 target, float speed, float dt) {
    Vector2 d = target - p;
    float len = std::sqrt(d.lengthSquared());
    // Already at the target, the difference stays a zero vector instead of being divided by 0.
    Vector2 direction = len > 0 ? d / len : d;
    float step = std::min(len, speed * dt);
    p = p + direction * step;
    if (len <= step)
        return speed == 0 ? 0.0f : step / speed;
    return -1;
}

}

namespace {

uint8_t directionIndex(float angle, int sectors) {
    float const twoPi = 6.2831853071795864769f;
    float a = angle;
    while (a > twoPi)
        a = a - twoPi;
    while (a < 0)
        a = a + twoPi;
    float v = a / twoPi * float(sectors);
    // The remainder folds the last half sector back to 0: with 8 sectors, 350 degrees gives 7.78,
    // which rounds to 8 and becomes 0.
    return uint8_t(int(std::round(v)) % sectors);
}

}

uint8_t directionIndex8(float angle) { return directionIndex(angle, 8); }

uint8_t directionIndex16(float angle) { return directionIndex(angle, 16); }

FreeSpot findFreeSpot(Body const& body, MapBlockingCheck& check, Vector2 centre, float distance) {
    static const Vector2 directions[8] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
    FreeSpot spot;
    for (Vector2 d : directions) {
        // Scaled to length 1, so that diagonal spots lie no farther out than straight ones.
        Vector2 direction = d / std::sqrt(d.lengthSquared());
        spot.position = centre + direction * distance;
        spot.direction = direction;
        if (!check.isBodyBlocked(spot.position, body)) {
            spot.found = true;
            return spot;
        }
    }
    // The spot still holds the last position tried, so a caller has to look at found first.
    return spot;
}
