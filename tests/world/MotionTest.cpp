/*
 * Tests how bodies move. Motion models turn a goal and a speed into a new position, and the path
 * finding agents above them decide what to do when that position is blocked: the direct agent
 * gives up, the sliding one tries a single axis, and the smart one follows waypoints taken from
 * the map's search nodes. The smart agent therefore needs the level size, the walls and then
 * buildSearchNodes before it gets a goal that lies behind a wall.
 */
#include <gtest/gtest.h>

#include "game/world/Body.h"
#include "game/world/GameGeometry.h"
#include "game/world/Map.h"
#include "game/world/MotionModelAccelerating.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/MotionModelStatic.h"
#include "game/world/PathFindingAgentDirect.h"
#include "game/world/PathFindingAgentSliding.h"
#include "game/world/PathFindingAgentSmart.h"

namespace {

// The simplest goal switch: setting and resetting both store the point at once, so the
// accelerating model is tested without any delay or change of goal. A car within 5 units of the
// goal counts as arrived.
class FixedGoalSwitch : public GoalSwitch {
public:
    void setGoal(Vector2 g) override { goal = g; }
    void resetGoal(Vector2 g) override { goal = g; }
    Vector2 getGoal() const override { return goal; }
    float getArrivalDistance() const override { return 5; }
    Vector2 goal;
};

// One step of a simulation at 60 steps a second; a walker of speed 60 covers one unit in it.
float const dt = 1.0f / 60;

// A recruit body with a 10 x 10 box centred on p, so it reaches 5 units to each side. Recruit is
// not among the materials that block in these tests.
struct Walker {
    Walker(Vector2 p, float speed)
        : body(nullptr, BodyMaterial::Recruit, std::make_unique<MotionModelLinear>(p, speed)) {
        body.addBox(10, 10);
    }
    Body body;
};

// Owns the walls that the map knows only by pointer. Each wall is a heap object of its own, so
// growth of the vector doesn't move it. check takes the address of map, which is why map is
// declared before it.
struct Level : ::testing::Test {
    Level() : check(&map) { check.addBlockingMaterial(BodyMaterial::Building); }
    Body& wall(Box box) {
        walls.push_back(std::make_unique<Body>(nullptr, BodyMaterial::Building));
        walls.back()->addBox(box);
        map.addStatic(walls.back().get());
        return *walls.back();
    }
    Map map;
    MapBlockingCheck check;
    std::vector<std::unique_ptr<Body>> walls;
};

}

TEST(MotionModel, StaticNeverMovesAndLinearStopsAtItsPosition) {
    MotionModelStatic still({5, 5});
    // The static model ignores a speed but still stores a goal, as the two checks below show.
    still.setSpeed(100);
    still.setGoal({50, 50});
    EXPECT_EQ(still.getSpeed(), 0);
    EXPECT_EQ(still.test(1), Vector2(5, 5));
    EXPECT_EQ(still.getGoal(), Vector2(50, 50));

    MotionModelLinear walk({0, 0}, 60);
    walk.setGoal({100, 0});
    EXPECT_EQ(walk.test(0.5f), Vector2(30, 0));
    EXPECT_EQ(walk.getPosition(), Vector2(0, 0)) << "test changes nothing";
    // -1 means the goal was not reached in this move; on arrival a time is returned instead, as
    // the car below shows. The move leads to (30, 0), and stop then makes that position the goal.
    EXPECT_EQ(walk.move(0.5f), -1);
    walk.stop();
    EXPECT_EQ(walk.getGoal(), Vector2(30, 0));
}

TEST(MotionModel, AcceleratingRampsUpAndSlowsNearTheGoal) {
    auto sw = std::make_unique<FixedGoalSwitch>();
    MotionModelAccelerating car({0, 0}, 200, 10, std::move(sw));
    EXPECT_EQ(car.getGoal(), Vector2(0, 0)) << "the switch starts at the position";
    car.setGoal({1000, 0});
    car.move(dt);
    EXPECT_FLOAT_EQ(car.getSpeed(), 10) << "first move at one acceleration";
    // The speed grows by 10 with each move, so it reaches 200 at the twentieth, and 40 more moves
    // are well past the cap.
    for (int i = 0; i < 40; ++i)
        car.move(dt);
    EXPECT_FLOAT_EQ(car.getSpeed(), 200) << "capped at the maximum";

    car.setPosition({950, 0});
    car.setSpeed(200);
    EXPECT_FLOAT_EQ(car.getAdjustedSpeed(), 100) << "50 units away: at most half the maximum";
    // 2 units from the goal, inside the arrival distance of 5, so move returns dt and not -1.
    car.setPosition({998, 0});
    car.setSpeed(200);
    EXPECT_EQ(car.move(dt), dt) << "within the arrival distance counts as arrived";
    car.stop();
    EXPECT_EQ(car.getSpeed(), 0);
    EXPECT_EQ(car.getGoal(), car.getPosition());
}

TEST_F(Level, DirectAgentFailsWithoutMovingWhenBlocked) {
    wall({100, -50, 20, 100});
    // The box spans x 90 to 100 and the wall starts at 100. A shared edge does not block, but the
    // first step of one unit would reach 101.
    Walker w({95, 0}, 60); // its box touches the wall
    PathFindingAgentDirect agent(&w.body, &check);
    agent.setGoal({300, 0});
    EXPECT_EQ(agent.getState(), PathFindingAgent::Straight);
    agent.move(dt);
    EXPECT_EQ(agent.getState(), PathFindingAgent::Failed);
    EXPECT_EQ(w.body.getPosition(), Vector2(95, 0));
    // Failure is not final: a new goal sets the agent walking again. The way back is 95 steps of
    // one unit, and the bound of 200 only keeps a stuck agent from looping forever.
    agent.setGoal({0, 0});
    for (int i = 0; i < 200 && agent.getState() == PathFindingAgent::Straight; ++i)
        agent.move(dt);
    EXPECT_EQ(agent.getState(), PathFindingAgent::Idle);
    EXPECT_EQ(w.body.getPosition(), Vector2(0, 0));
}

TEST_F(Level, SlidingAgentSlidesAlongYWhenXIsBlockedToo) {
    // A wall to the right: the straight step and the step along x are both blocked.
    wall({105, -200, 20, 400});
    Walker w({100, 0}, 60);
    PathFindingAgentSliding agent(&w.body, &check);
    // x cannot grow past the wall but y can, so the walker slides to y 100 and then has no step
    // left that helps.
    agent.setGoal({300, 100});
    agent.move(dt);
    EXPECT_EQ(agent.getState(), PathFindingAgent::Straight);
    EXPECT_EQ(w.body.getPosition().x, 100);
    EXPECT_GT(w.body.getPosition().y, 0);
    // A fixed number of steps, since the agent doesn't become Idle here and a loop waiting for
    // that would never end.
    for (int i = 0; i < 200; ++i)
        agent.move(dt);
    EXPECT_EQ(w.body.getPosition(), Vector2(100, 100)) << "reached the goal's y by sliding";
    EXPECT_EQ(agent.getState(), PathFindingAgent::Straight) << "a slide goal is not the goal";
}

TEST_F(Level, SlidingAgentArrivesOnOpenGround) {
    Walker w({0, 0}, 60);
    PathFindingAgentSliding agent(&w.body, &check);
    agent.setGoal({10, 10});
    // The goal is about 14.1 units away, so some 15 steps of one unit suffice.
    for (int i = 0; i < 60; ++i)
        agent.move(dt);
    EXPECT_EQ(agent.getState(), PathFindingAgent::Idle);
    agent.stop();
    EXPECT_EQ(agent.getGoal(), w.body.getPosition());
}

TEST_F(Level, SmartAgentWalksStraightOrFollowsAPath) {
    map.levelSize = {600, 600};
    // The wall closes x 0 to 480 of a level 600 wide, so the way from y 250 to y 350 leads through
    // the gap on the right.
    wall({0, 280, 480, 40});
    map.buildSearchNodes();

    Walker straight({100, 100}, 60);
    PathFindingAgentSmart free(&straight.body, &map, &check);
    free.setGoal({200, 100});
    EXPECT_EQ(free.getState(), PathFindingAgent::Straight);
    EXPECT_TRUE(free.getWaypoints().empty());

    Walker w({100, 250}, 300);
    PathFindingAgentSmart agent(&w.body, &map, &check);
    agent.setGoal({100, 350});
    ASSERT_EQ(agent.getState(), PathFindingAgent::Following);
    ASSERT_FALSE(agent.getWaypoints().empty());
    EXPECT_EQ(agent.getGoal(), agent.getWaypoints().front()) << "the first waypoint is the goal and stays listed";
    for (int i = 0; i < 2000 && agent.getState() != PathFindingAgent::Idle; ++i)
        agent.move(dt);
    EXPECT_EQ(agent.getState(), PathFindingAgent::Idle);
    // Nodes lie on multiples of 30, so the walk ends at (90, 360), about 14 units from the
    // requested (100, 350), and not at the goal itself.
    EXPECT_LT(GameGeometry::Distance(w.body.getPosition(), {90, 360}), 0.01f) << "ends at the node nearest the goal";
}

TEST_F(Level, SmartAgentFailsWhenStartAndGoalShareTheirNearestNode) {
    map.levelSize = {600, 600};
    wall({300, 300, 30, 30});
    map.buildSearchNodes();
    // Both points are nearest the node at (270, 300).
    Walker w({280, 300}, 60);
    PathFindingAgentSmart agent(&w.body, &map, &check);
    agent.setGoal({200, 300}); // a walk in the open, given up for the search
    // The line to this point is open, yet navigateTo goes through the search. Start and goal share
    // one node, for which the path is empty, and the agent treats an empty path as failure.
    agent.navigateTo({275, 305});
    EXPECT_EQ(agent.getState(), PathFindingAgent::Failed);
    agent.move(dt);
    EXPECT_TRUE(agent.getWaypoints().empty());
    EXPECT_EQ(agent.getGoal(), w.body.getPosition()) << "a failed agent stops where it stands";
}
