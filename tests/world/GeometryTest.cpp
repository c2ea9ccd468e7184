/*
 * Checks the functions of GameGeometry against numbers worked by hand, much of it at exact
 * contact: boxes and circles that only touch do not meet, while segments that touch do. The search
 * for a free spot also needs a Map filled with static bodies and a MapBlockingCheck on it, which
 * tells findFreeSpot whether a candidate is blocked.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/Body.h"
#include "game/world/GameGeometry.h"
#include "game/world/Map.h"
#include "game/world/MapBlockingCheck.h"

using namespace GameGeometry;

namespace {
float const pi = 3.14159265358979f;
}

TEST(GameGeometry, RangeIsStrictAndTouchingBoxesDoNotOverlap) {
    // The points are exactly 5 apart, a 3-4-5 triangle, so a range of 5 fails and 5.001 passes.
    EXPECT_FALSE(WithinRange({0, 0}, {3, 4}, 5));
    EXPECT_TRUE(WithinRange({0, 0}, {3, 4}, 5.001f));
    EXPECT_FLOAT_EQ(Distance({0, 0}, {3, 4}), 5);
    EXPECT_FALSE(BoxesOverlap(0, 0, 10, 10, 10, 0, 10, 10));
    EXPECT_FALSE(BoxesOverlap(0, 0, 10, 10, 0, 10, 10, 10));
    EXPECT_TRUE(BoxesOverlap(0, 0, 10, 10, 9.5f, 9.5f, 10, 10));
    EXPECT_TRUE(BoxesOverlap(0, 0, 10, 10, 2, 2, 1, 1));
}

TEST(GameGeometry, SegmentsMeetWhenCrossingOrTouching) {
    struct Case {
        float ax, ay, bx, by, cx, cy, dx, dy;
        bool meet;
    } cases[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, true},   // crossing
        {0, 0, 10, 0, 0, 1, 10, 1, false},    // parallel apart
        {0, 0, 10, 0, 5, 0, 5, 5, true},      // end touching the line
        {0, 0, 10, 0, 11, 0, 20, 0, false},   // collinear horizontal, apart
        {0, 0, 10, 0, 5, 0, 20, 0, true},     // collinear horizontal, overlapping
        {0, 0, 0, 10, 0, 12, 0, 20, false},   // collinear vertical, apart
        {0, 0, 0, 10, 0, 10, 0, 20, true},    // collinear vertical, sharing an end
        {0, 0, 4, 4, 5, 5, 9, 9, true},       // collinear slanted counts as meeting
        {0, 0, 10, 10, 20, 0, 30, 10, false}, // apart
    };
    for (Case const& c : cases)
        EXPECT_EQ(LineIntersectingLine(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy), c.meet)
            << c.ax << "," << c.ay << "-" << c.bx << "," << c.by << " vs " << c.cx << "," << c.cy;
}

TEST(GameGeometry, SegmentAgainstRectangle) {
    EXPECT_TRUE(LineIntersectingRectangle(2, 2, 3, 3, 0, 0, 10, 10)) << "wholly inside";
    EXPECT_TRUE(LineIntersectingRectangle(-5, 5, 15, 5, 0, 0, 10, 10)) << "through";
    EXPECT_FALSE(LineIntersectingRectangle(-5, -5, -1, 20, 0, 0, 10, 10));
    EXPECT_FALSE(LineIntersectingRectangle(10, 2, 12, 2, 0, 0, 10, 10)) << "starts on the right edge, outside";
}

TEST(GameGeometry, CircleAgainstBox) {
    Box box{0, 0, 10, 10};
    EXPECT_TRUE(CircleIntersectingBox(5, 5, 0, box));
    // The centre is 2 outside the edge at y = 0, so radius 2 only touches and 2.5 reaches in. From
    // (-3, -4) the corner is 5 away.
    EXPECT_TRUE(CircleIntersectingBox(5, -2, 2.5f, box));
    EXPECT_FALSE(CircleIntersectingBox(5, -2, 2, box));
    EXPECT_TRUE(CircleIntersectingBox(-3, -4, 5.01f, box)) << "corner";
    EXPECT_FALSE(CircleIntersectingBox(-3, -4, 5, box));

    // Away from the origin, each side and corner on its own.
    Box far{100, 200, 10, 10};
    // Sides are tried from a distance of 3 and corners from 5, by the 3-4-5 triangle. Radius 0
    // makes a point: the corner (100, 200) belongs to the box, while the edges at x = 110 and y =
    // 210 do not.
    struct Case {
        float cx, cy, r;
        bool meets;
    } cases[] = {
        {97, 205, 3.5f, true},  {97, 205, 3, false},  {113, 205, 3.5f, true},  {113, 205, 3, false},
        {105, 197, 3.5f, true}, {105, 197, 3, false}, {105, 213, 3.5f, true},  {105, 213, 3, false},
        {97, 196, 5.01f, true}, {97, 196, 5, false},  {113, 196, 5.01f, true}, {113, 196, 5, false},
        {97, 214, 5.01f, true}, {97, 214, 5, false},  {113, 214, 5.01f, true}, {113, 214, 5, false},
        {100, 200, 0, true},    {110, 205, 0, false}, {105, 210, 0, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(CircleIntersectingBox(c.cx, c.cy, c.r, far), c.meets) << c.cx << "," << c.cy << " r " << c.r;
}

TEST(GameGeometry, MoveStepsAndReportsArrival) {
    Vector2 p(0, 0);
    // -1 means the target was not reached: speed 100 for 1/60 s covers 1.67 of the 10.
    EXPECT_EQ(Move(p, {10, 0}, 100, 1.0f / 60), -1);
    EXPECT_NEAR(p.x, 1.6666666f, 1e-6);
    p = {0, 0};
    // Covering 10 at speed 100 takes 0.1 s of the 0.2 s. The unused 0.1 s is returned, and the
    // position lands exactly on the target.
    EXPECT_NEAR(Move(p, {10, 0}, 100, 0.2f), 0.1f, 1e-7);
    EXPECT_EQ(p, Vector2(10, 0));
    EXPECT_EQ(Move(p, {10, 0}, 100, 0.2f), 0) << "already there";
    EXPECT_EQ(p, Vector2(10, 0));
    EXPECT_EQ(Move(p, {20, 0}, 0, 0.2f), -1) << "speed 0 never arrives";
    EXPECT_EQ(p, Vector2(10, 0));
}

TEST(GameGeometry, DirectionIndices) {
    EXPECT_EQ(directionIndex8(0), 0);
    // Indices count eighths of a turn: -pi/2 is -2, wrapped up to 6, and 7 pi is 28, which leaves
    // 4 modulo 8.
    EXPECT_EQ(directionIndex8(-pi / 2), 6);
    EXPECT_EQ(directionIndex8(2 * pi), 0);
    EXPECT_EQ(directionIndex8(pi / 2), 2);
    EXPECT_EQ(directionIndex8(7 * pi), 4) << "wrapped down";
    EXPECT_EQ(directionIndex16(pi), 8);
    // (2 pi - 0.01) / (pi / 8) is about 15.97, which rounds to 16 and wraps to 0.
    EXPECT_EQ(directionIndex16(2 * pi - 0.01f), 0) << "rounds to 16, taken modulo";
}

TEST(GameGeometry, FindFreeSpotTriesDirectionsInOrder) {
    // With sqrt(0.5) the diagonals are unit vectors like the straight directions, so each
    // candidate lies 40 away.
    float const h = std::sqrt(0.5f);
    Vector2 const order[8] = {{0, 1}, {-h, h}, {-1, 0}, {-h, -h}, {0, -1}, {h, -h}, {1, 0}, {h, h}};
    Body unit(nullptr, BodyMaterial::Recruit);
    unit.addBox(10, 10);
    // With the first `blocked` candidates walled off, the next one is taken.
    for (int blocked = 0; blocked <= 8; ++blocked) {
        SCOPED_TRACE(blocked);
        Map map;
        MapBlockingCheck check(&map);
        check.addBlockingMaterial(BodyMaterial::Building);
        std::vector<std::unique_ptr<Body>> walls;
        for (int k = 0; k < blocked; ++k) {
            Vector2 const at = Vector2(500, 500) + order[k] * 40;
            // The map is given raw pointers; holding each body by unique_ptr keeps its address
            // fixed when the vector grows.
            walls.push_back(std::make_unique<Body>(nullptr, BodyMaterial::Building));
            // The wall is centred on its candidate. Neighbouring candidates differ by 28.3 on one
            // axis, more than the width of the 10 by 10 boxes, so a wall blocks only its own spot.
            walls.back()->addBox(at.x - 5, at.y - 5, 10, 10);
            map.addStatic(walls.back().get());
        }
        FreeSpot const spot = findFreeSpot(unit, check, {500, 500}, 40);
        EXPECT_EQ(spot.found, blocked < 8);
        Vector2 const d = order[std::min(blocked, 7)]; // all blocked: the last candidate
        EXPECT_NEAR(spot.direction.x, d.x, 1e-6f);
        EXPECT_NEAR(spot.direction.y, d.y, 1e-6f);
        EXPECT_NEAR(spot.position.x, 500 + d.x * 40, 1e-4f);
        EXPECT_NEAR(spot.position.y, 500 + d.y * 40, 1e-4f);
    }
}
