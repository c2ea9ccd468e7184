#pragma once

// Query templates of Map; included by Map.h only.

#include "game/world/Body.h"
#include "game/world/BodyUtil.h"
#include "game/world/GameGeometry.h"

template <class F>
void Map::forEachCoveredCell(float x, float y, float w, float h, F&& visit) const {
    int x0 = int(x * (1.0f / 256.0f));
    int y0 = int(y * (1.0f / 256.0f));
    int x1 = int(x + w + 255) / 256;
    int y1 = int(y + h + 255) / 256;
    for (int cx = x0; cx < x1; ++cx)
        for (int cy = y0; cy < y1; ++cy)
            visit(Cell{cx, cy});
}

template <class F>
bool Map::anyAt(Vector2 p, F&& accept) const {
    if (auto const* list = cellBodies(cellOf(p)))
        for (Body* b : *list)
            if (BodyUtil::pointInBody(*b, p) && accept(b))
                return true;
    for (Body* b : moving)
        if (BodyUtil::pointInBody(*b, p) && accept(b))
            return true;
    return false;
}

template <class F>
bool Map::anyTouchingBox(Vector2 corner, float w, float h, F&& accept) const {
    bool found = false;
    forEachCoveredCell(corner.x, corner.y, w, h, [&](Cell c) {
        if (found)
            return;
        if (auto const* list = cellBodies(c))
            for (Body* b : *list)
                if (BodyUtil::bodyBoxOverlapping(*b, corner, w, h) && accept(b)) {
                    found = true;
                    return;
                }
    });
    if (found)
        return true;
    for (Body* b : moving)
        if (BodyUtil::bodyBoxOverlapping(*b, corner, w, h) && accept(b))
            return true;
    return false;
}

template <class F>
bool Map::anyInRadius(Vector2 c, float r, F&& accept) const {
    return anyTouchingBox({c.x - r, c.y - r}, 2 * r, 2 * r, [&](Body* b) {
        Vector2 at = b->getPosition();
        for (Box const& box : b->boxes)
            if (GameGeometry::CircleIntersectingBox(c.x, c.y, r, {at.x + box.x, at.y + box.y, box.w, box.h}))
                return accept(b);
        return false;
    });
}

template <class F>
bool Map::anyOnLine(Vector2 a, Vector2 b, F&& accept) const {
    bool found = walkLine(a, b, [&](Cell c) {
        if (auto const* list = cellBodies(c))
            for (Body* body : *list)
                if (bodyLineIntersecting(*body, a, b) && accept(body))
                    return true;
        return false;
    });
    if (found)
        return true;
    for (Body* body : moving)
        if (bodyLineIntersecting(*body, a, b) && accept(body))
            return true;
    return false;
}

// Supercover Bresenham: every cell the segment passes through, and both side
// cells where it passes exactly through a cell corner. Stops when visit says so.
template <class F>
bool Map::walkLine(Vector2 a, Vector2 b, F&& visit) const {
    Cell c0 = cellOf(a), c1 = cellOf(b);
    auto emit = [&](int x, int y) {
        // The debug "original" walk looks cells up with their coordinates exchanged.
        return lineWalk == LineWalk::Original ? visit(Cell{y, x}) : visit(Cell{x, y});
    };
    int x = c0.x, y = c0.y;
    int dx = c1.x - c0.x, dy = c1.y - c0.y;
    int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    if (emit(x, y))
        return true;
    if (2 * ax >= 2 * ay) {
        int error = ax, previous = ax;
        for (int i = 0; i < ax; ++i) {
            x += sx;
            error += 2 * ay;
            if (error > 2 * ax) {
                y += sy;
                error -= 2 * ax;
                int s = error + previous;
                if (s < 2 * ax) {
                    if (emit(x, y - sy))
                        return true;
                } else if (s > 2 * ax) {
                    if (emit(x - sx, y))
                        return true;
                } else {
                    if (emit(x, y - sy) || emit(x - sx, y))
                        return true;
                }
            }
            if (emit(x, y))
                return true;
            previous = error;
        }
    } else {
        int error = ay, previous = ay;
        for (int i = 0; i < ay; ++i) {
            y += sy;
            error += 2 * ax;
            if (error > 2 * ay) {
                x += sx;
                error -= 2 * ay;
                int s = error + previous;
                if (s < 2 * ay) {
                    if (emit(x - sx, y))
                        return true;
                } else if (s > 2 * ay) {
                    if (emit(x, y - sy))
                        return true;
                } else {
                    if (emit(x - sx, y) || emit(x, y - sy))
                        return true;
                }
            }
            if (emit(x, y))
                return true;
            previous = error;
        }
    }
    return false;
}
