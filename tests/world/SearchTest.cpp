/*
 * Tests the search graph and the path search over it. buildSearchNodes places nodes on free grid
 * points near obstacles and links those with a free line between them; findClosest picks the nodes
 * for the two ends, and findPath joins them. Whether a link is free is remembered per blocking
 * check and timed by the global Realtime::now, so the test that sets this clock puts it back to 0.
 */
#include <gtest/gtest.h>

#include "Common/Realtime.h"
#include "game/world/Body.h"
#include "game/world/Map.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MapSearch.h"
#include "game/world/MapSearchNode.h"
#include "game/world/MotionModelLinear.h"

namespace {

// A level of 600 x 600 with a wall across the middle that leaves a gap at the right.
struct WalledLevel : ::testing::Test {
    // The size and the wall have to be in place before the nodes are built, because nodes arise
    // only around obstacles that are already registered.
    void SetUp() override {
        map.levelSize = {600, 600};
        wall.addBox(0, 280, 480, 40);
        map.addStatic(&wall);
        map.buildSearchNodes();
    }
    Map map;
    // A member and not a local of SetUp, because the map keeps its address for the whole test.
    Body wall{nullptr, BodyMaterial::Obstacle};
};

// Comparing floats exactly works here because node positions are whole multiples of 30, which a
// float holds without rounding. Null means that no node stands at p.
MapSearchNode* nodeAt(Map& map, Vector2 p) {
    for (MapSearchNode* n : map.getSearchNodes())
        if (n->position == p)
            return n;
    return nullptr;
}

}

TEST(MapSearch, OpenLevelHasNoNodes) {
    Map map;
    map.levelSize = {600, 600};
    map.buildSearchNodes();
    EXPECT_TRUE(map.getSearchNodes().empty());
    EXPECT_EQ(MapSearch::findClosest(map.getSearchNodes(), {10, 10}, map.getBlockingCheck()), nullptr);
}

TEST_F(WalledLevel, NodesLieOnFreeGridPointsNearObstacles) {
    ASSERT_FALSE(map.getSearchNodes().empty());
    for (MapSearchNode* n : map.getSearchNodes())
        EXPECT_TRUE(map.getBlockingCheck().isRadiusBlocked(n->position, 48));
    // 10 units above the wall and so within the 48 checked above; (240, 90) is 190 away from it
    // and gets no node.
    EXPECT_NE(nodeAt(map, {240, 270}), nullptr) << "just above the wall";
    EXPECT_EQ(nodeAt(map, {240, 300}), nullptr) << "inside the wall";
    EXPECT_EQ(nodeAt(map, {240, 90}), nullptr) << "far from the wall";
}

TEST_F(WalledLevel, NeighboursLinkBothWaysAlongFreeLines) {
    MapSearchNode* a = nodeAt(map, {240, 270});
    MapSearchNode* b = nodeAt(map, {270, 270});
    ASSERT_TRUE(a && b);
    EXPECT_NE(std::find(a->neighbors.begin(), a->neighbors.end(), b), a->neighbors.end());
    EXPECT_NE(std::find(b->neighbors.begin(), b->neighbors.end(), a), b->neighbors.end());
    MapSearchNode* below = nodeAt(map, {240, 330});
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(std::find(a->neighbors.begin(), a->neighbors.end(), below), a->neighbors.end()) << "the wall is between";
    // The interval may differ between nodes within this range, so a test that has to outlast it
    // must wait more than 120.
    EXPECT_GE(a->recheckInterval, 100);
    EXPECT_LE(a->recheckInterval, 120);
}

TEST_F(WalledLevel, PathGoesAroundTheWallAndEndsAtTheGoal) {
    MapBlockingCheck& check = map.getBlockingCheck();
    MapSearchNode* start = MapSearch::findClosest(map.getSearchNodes(), {100, 250}, check);
    MapSearchNode* goal = MapSearch::findClosest(map.getSearchNodes(), {100, 350}, check);
    ASSERT_TRUE(start && goal);
    // (90, 240) is about 14.1 from (100, 250), while (90, 270) and (120, 240) are both about 22.4
    // away.
    EXPECT_EQ(start->position, Vector2(90, 240));
    auto path = MapSearch::findPath(start, goal, check);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), goal);
    EXPECT_NE(path.front(), start) << "the path starts after the start";
    bool passedGap = false;
    // The path leaves out the start node, so the first leg has to be measured from it by hand or
    // it would go unchecked.
    Vector2 previous = start->position;
    for (MapSearchNode* n : path) {
        // The wall ends at x 480. Nodes left of that on opposite sides have no free line between
        // them, so a valid path must contain one at 480 or beyond.
        passedGap |= n->position.x >= 480;
        EXPECT_FALSE(check.isLineBlocked(previous, n->position)) << "every leg is free";
        previous = n->position;
    }
    EXPECT_TRUE(passedGap);
    // An empty path answers both equal ends and a missing node, so a caller that must tell these
    // apart has to compare the nodes itself.
    EXPECT_TRUE(MapSearch::findPath(start, start, check).empty());
    EXPECT_TRUE(MapSearch::findPath(nullptr, goal, check).empty());
}

TEST_F(WalledLevel, NeighbourVerdictsAreCachedPerCheck) {
    MapSearchNode* a = nodeAt(map, {240, 270});
    MapSearchNode* b = nodeAt(map, {270, 270});
    ASSERT_TRUE(a && b);
    MapBlockingCheck& check = map.getBlockingCheck();
    auto contains = [](std::vector<MapSearchNode*> const& v, MapSearchNode* n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    Realtime::now = 1000;
    // The first query stores the verdict "free" for this link and check at time 1000.
    ASSERT_TRUE(contains(a->getNeighbors(check), b));

    // A vehicle parks on b: the cached "free" still holds within the interval...
    Body car(nullptr, BodyMaterial::Obstacle, std::make_unique<MotionModelLinear>(Vector2(270, 270), 0.0f));
    // The box covers 260 to 280 both ways, so b at (270, 270) lies in its middle and any line to
    // it is blocked.
    car.addBox(20, 20);
    map.add(&car);
    EXPECT_TRUE(contains(a->getNeighbors(check), b));
    // ...and is renewed once the interval has passed.
    Realtime::now = 1000 + 121;
    // 121 after the first verdict is past the longest interval of 120, so the link is tested again
    // and the car is found.
    EXPECT_FALSE(contains(a->getNeighbors(check), b));
    // A check with other materials keeps its own verdict.
    MapBlockingCheck other(&map);
    other.addBlockingMaterial(BodyMaterial::Building);
    // The car is an Obstacle and this check lists only Building, so the link is free for it even
    // with the car in place.
    EXPECT_TRUE(contains(a->getNeighbors(other), b));
    // car is a local while the map belongs to the fixture and outlives it, so its pointer has to
    // be taken out here.
    map.remove(&car);
    Realtime::now = 0;
}

TEST(MapSearch, ClosestSkipsMissingAndBlockedNodesAndKeepsTheEarlierOfATie) {
    Map map;
    MapBlockingCheck check(&map);
    check.addBlockingMaterial(BodyMaterial::Building);
    Body crate(nullptr, BodyMaterial::Building);
    crate.addBox(95, 95, 10, 10);
    map.addStatic(&crate);
    MapSearchNode blocked({100, 100}), left({80, 100}), right({120, 100}), far({300, 100});
    std::vector<MapSearchNode*> const nodes = {nullptr, &blocked, &far, &left, &right};
    // left and right are both 20 away, and left wins because it stands earlier in the list. far
    // comes before both but is 200 away, so order decides only between equal distances.
    EXPECT_EQ(MapSearch::findClosest(nodes, {100, 100}, check), &left) << "the blocked node is nearest";
    EXPECT_EQ(MapSearch::findClosest({nullptr, &blocked}, {100, 100}, check), nullptr);
}

TEST(MapSearch, OpenListPutsEqualCostsNewestFirst) {
    // Start S with two neighbours at equal cost to the goal: the later-linked one is expanded first.
    MapSearchNode s({0, 0}), left({-10, 10}), right({10, 10}), goal({0, 20});
    // The order of these two calls decides the result: both routes cost about 14.1 + 14.1, and
    // right, linked last, is expanded first.
    s.addNeighbor(&left);
    s.addNeighbor(&right);
    left.addNeighbor(&goal);
    right.addNeighbor(&goal);
    Map map;
    // No material is listed, so nothing blocks and only cost and order count.
    MapBlockingCheck check(&map);
    auto path = MapSearch::findPath(&s, &goal, check);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], &right);
    EXPECT_EQ(path[1], &goal);
}
