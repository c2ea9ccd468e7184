/*
 * Tests the shape of bodies and the map's index over them. Static bodies are registered in the
 * grid cells they span, while moving ones are kept apart from the cells; point, box, circle and
 * line queries report bodies from both. The blocking check builds on these queries and keeps only
 * bodies of its listed materials. The map refers to bodies by raw pointer, so each test owns the
 * bodies it registers.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/world/Body.h"
#include "game/world/Map.h"
#include "game/world/MotionModelLinear.h"

namespace {

// No motion model is given and the position stays at (0, 0), so the box can be written directly in
// world coordinates.
std::unique_ptr<Body> staticBody(BodyMaterial m, Box box) {
    auto b = std::make_unique<Body>(nullptr, m);
    b->addBox(box);
    return b;
}

// The motion model carries the position, and addBox(w, h) centres the box on it: 20 x 20 at (300,
// 300) covers 290 to 310 both ways.
std::unique_ptr<Body> movingBody(BodyMaterial m, Vector2 p, float w, float h) {
    auto b = std::make_unique<Body>(nullptr, m, std::make_unique<MotionModelLinear>(p, 0.0f));
    b->addBox(w, h);
    return b;
}

using Cells = std::vector<Map::Cell>;

}

TEST(Body, BoundingBoxSpansAllBoxesAtThePosition) {
    Body b(nullptr, BodyMaterial::Building);
    EXPECT_EQ(b.getBoundingBox(), (Box{0, 0, 0, 0}));
    b.addBox(0, 0, 10, 10);
    // This box spans x -5 to -3, so the union runs from -5 to 10 and is 15 wide, while its height
    // stays 10.
    b.addBox(-5, 0, 2, 2);
    EXPECT_EQ(b.getBoundingBox(), (Box{-5, 0, 15, 10}));
    // Boxes are relative to the position, so the left edge moves to 100 - 5 = 95.
    b.setPosition({100, 50});
    EXPECT_EQ(b.getBoundingBox(), (Box{95, 50, 15, 10}));
}

TEST(Map, PointQueriesAreHalfOpen) {
    Map map;
    auto wall = staticBody(BodyMaterial::Building, {100, 100, 50, 50});
    map.addStatic(wall.get());
    EXPECT_EQ(map.getAt({100, 100}).size(), 1u) << "left/top edge is inside";
    EXPECT_TRUE(map.getAt({150, 120}).empty()) << "right edge is outside";
    EXPECT_TRUE(map.getAt({120, 150}).empty()) << "bottom edge is outside";
    EXPECT_EQ(map.getAt({149.9f, 149.9f}).size(), 1u);
}

TEST(Map, StaticBodiesSpanningCellsAreReportedOnce) {
    Map map;
    auto big = staticBody(BodyMaterial::Building, {200, 200, 400, 400}); // cells 0..2 both ways
    auto moving = movingBody(BodyMaterial::Recruit, {300, 300}, 20, 20);
    map.addStatic(big.get());
    map.add(moving.get());

    // The query covers several cells that hold the big body, so it would appear more than once if
    // repeats were not dropped.
    auto touching = map.getTouchingBox({0, 0}, 1000, 1000);
    ASSERT_EQ(touching.size(), 2u);
    EXPECT_EQ(touching[0], big.get()) << "static bodies before moving ones";
    EXPECT_EQ(touching[1], moving.get());

    auto line = map.getOnLine({0, 250}, {900, 250});
    EXPECT_EQ(line.size(), 1u) << "the line misses the soldier at y 290..310";
    EXPECT_EQ(line[0], big.get());
}

TEST(Map, BoxesSharingAnEdgeDoNotTouch) {
    Map map;
    auto wall = staticBody(BodyMaterial::Building, {100, 100, 50, 50});
    map.addStatic(wall.get());
    EXPECT_TRUE(map.getTouchingBox({150, 100}, 10, 10).empty());
    // This query box ends at x 100, exactly the wall's left edge, and the one before begins at
    // 150, its right edge. Starting at 149 gives an overlap of one unit, which is enough.
    EXPECT_TRUE(map.getTouchingBox({90, 100}, 10, 10).empty());
    EXPECT_EQ(map.getTouchingBox({149, 100}, 10, 10).size(), 1u);
}

TEST(Map, RadiusQueryTestsTheCircleNotItsBox) {
    Map map;
    auto wall = staticBody(BodyMaterial::Building, {100, 100, 50, 50});
    map.addStatic(wall.get());
    // The query box of (90, 90) r 12 overlaps the wall's corner, the circle does not.
    EXPECT_TRUE(map.getInRadius({90, 90}, 12).empty());
    // The wall's corner (100, 100) is about 14.14 away from (90, 90), so a radius of 12 falls
    // short and 14.2 just reaches it.
    EXPECT_EQ(map.getInRadius({90, 90}, 14.2f).size(), 1u);
    EXPECT_EQ(map.getInRadius({125, 125}, 1).size(), 1u);
}

TEST(Map, SupercoverWalkVisitsCornerCells) {
    Map map;
    EXPECT_EQ(map.lineCells({10, 10}, {600, 10}), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    // The diagonal passes exactly through cell corners. At each one the walk also visits the two
    // cells beside it, here (1, 0) and (0, 1) before (1, 1), so bodies registered only in those
    // cells are still considered.
    EXPECT_EQ(map.lineCells({0, 0}, {512, 512}), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(map.lineCells({10, 10}, {10, 600}), (Cells{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(map.lineCells({300, 300}, {300, 300}), (Cells{{1, 1}}));
    map.lineWalk = Map::LineWalk::Original;
    EXPECT_EQ(map.lineCells({10, 10}, {600, 10}), (Cells{{0, 0}, {0, 1}, {0, 2}})) << "debug walk swaps x and y";
}

TEST(Map, SegmentFindsBodiesInVisitedCellsOnly) {
    Map map;
    // Both buildings share a visited cell; only the one the segment crosses is reported.
    auto hit = staticBody(BodyMaterial::Building, {500, 300, 40, 40});
    auto miss = staticBody(BodyMaterial::Building, {700, 300, 40, 40});
    map.addStatic(hit.get());
    map.addStatic(miss.get());
    auto bodies = map.getOnLine({520, 0}, {520, 900});
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], hit.get());
}

TEST(Map, RemoveTakesBodiesOutOfTheirRegistration) {
    Map map;
    // 300 wide so that the wall spans more than one cell; the probe at x 390 below looks at its
    // far end, which would still find it if only the first cell were emptied.
    auto wall = staticBody(BodyMaterial::Building, {100, 100, 300, 50});
    auto unit = movingBody(BodyMaterial::Recruit, {120, 120}, 10, 10);
    map.addStatic(wall.get());
    map.add(unit.get());
    EXPECT_EQ(map.getAt({120, 120}).size(), 2u);

    map.remove(unit.get());
    EXPECT_EQ(map.getAt({120, 120}).size(), 1u) << "removing a moving body leaves the cells alone";
    // A second removal and a null pointer have to be tolerated, and the wall stays registered
    // through both.
    map.remove(unit.get());
    map.remove(nullptr);

    map.remove(wall.get());
    EXPECT_TRUE(map.getAt({120, 120}).empty());
    EXPECT_TRUE(map.getAt({390, 120}).empty()) << "every cell of the body is emptied";
    EXPECT_FALSE(map.isRegistered(wall.get()));
}

TEST(Map, EmptyStaticBodyIsIgnored) {
    Map map;
    Body empty(nullptr, BodyMaterial::Building);
    // A body without boxes covers no cell, so there is nowhere to enter it and it stays
    // unregistered.
    map.addStatic(&empty);
    EXPECT_FALSE(map.isRegistered(&empty));
}

TEST(MapBlockingCheck, FiltersByMaterialAndNeverBlocksItself) {
    Map map;
    auto water = staticBody(BodyMaterial::DeepWater, {0, 0, 256, 256});
    auto wall = staticBody(BodyMaterial::Building, {300, 0, 50, 50});
    auto unit = movingBody(BodyMaterial::Recruit, {100, 100}, 20, 20);
    map.addStatic(water.get());
    map.addStatic(wall.get());
    map.add(unit.get());

    MapBlockingCheck check(&map);
    check.addBlockingMaterial(BodyMaterial::Building);
    check.addBlockingMaterial(BodyMaterial::Recruit);
    // The list works as a set: Building is added twice but held once, which is why a single
    // removal at the end is enough to stop it from blocking.
    check.addBlockingMaterial(BodyMaterial::Building);
    EXPECT_EQ(check.materials.size(), 2u) << "no duplicates";

    EXPECT_FALSE(check.isPointBlocked({50, 50})) << "water does not block this check";
    EXPECT_TRUE(check.isPointBlocked({100, 100}));
    EXPECT_FALSE(check.isBodyBlocked({100, 100}, *unit)) << "a body is never blocked by itself";
    // The unit's box is tested at the given place without moving the unit: centred on (295, 20) it
    // reaches x 305 and overlaps the wall that starts at 300.
    EXPECT_TRUE(check.isBodyBlocked({295, 20}, *unit));
    EXPECT_TRUE(check.isLineBlocked({0, 25}, {400, 25}));
    EXPECT_FALSE(check.isLineBlocked({0, 200}, {400, 200}));
    // The centre is 10 away from the wall's left edge, so a radius of 11 reaches it.
    EXPECT_TRUE(check.isRadiusBlocked({290, 25}, 11));
    ASSERT_EQ(check.getBlockingObjects({310, 10}).size(), 1u);

    check.removeBlockingMaterial(BodyMaterial::Building);
    EXPECT_FALSE(check.isBodyBlocked({295, 20}, *unit));
}
