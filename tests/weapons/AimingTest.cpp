/*
 * Checks the geometry of aiming: where a shot starts and ends once it is moved clear of the
 * shooter, how scatter picks a point near the aim, and how a ball of surface points rolls. The
 * random parts are also checked by counting draws, so a call that starts using more or fewer
 * random numbers fails here even when its positions look right.
 */
#include "game/weapons/PointBall.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float length(Vector2 v) { return std::sqrt(v.lengthSquared()); }

}

TEST(SafeFiringOrigin, StartsOutsideTheShooterAndPushesNearTargetsOut) {
    // In the second row the target is 10 away but the safe distance is 30, so the origin moves to
    // 30 and the target to 31, one unit further on, which keeps the direction of the shot.
    struct Case {
        Vector2 from, to;
        float d;
        Vector2 origin, target;
    } cases[] = {
        {{0, 0}, {100, 0}, 25, {25, 0}, {100, 0}},
        {{0, 0}, {10, 0}, 30, {30, 0}, {31, 0}}, // target inside the safe distance
        {{5, 5}, {5, 5}, 25, {5, 5}, {5, 5}},    // no direction: stays put
        {{0, 0}, {0, -50}, 0, {0, 0}, {0, -50}},
        {{0, 0}, {0, 20}, 25, {0, 25}, {0, 26}},
    };
    for (Case const& c : cases) {
        Vector2 o = SafeFiringOrigin::getFireOrigin(c.from, c.to, c.d);
        Vector2 t = SafeFiringOrigin::getFireTarget(c.from, c.to, c.d);
        EXPECT_NEAR(o.x, c.origin.x, 1e-4f);
        EXPECT_NEAR(o.y, c.origin.y, 1e-4f);
        EXPECT_NEAR(t.x, c.target.x, 1e-4f);
        EXPECT_NEAR(t.y, c.target.y, 1e-4f);
    }
}

TEST(ScatterTarget, PicksAPointInTheSquareWithTwoDraws) {
    DrawCounter draws;
    Vector2 aim(100, 200);
    EXPECT_EQ(scatterTarget(aim, 0), aim);
    EXPECT_EQ(draws.count(), 0);
    for (int i = 0; i < 200; ++i) {
        Vector2 p = scatterTarget(aim, 12);
        // The 12 is the full side of the square, so a point lies at most 6 from the aim on either
        // axis.
        EXPECT_LE(std::abs(p.x - aim.x), 6.0f);
        EXPECT_LE(std::abs(p.y - aim.y), 6.0f);
    }
    EXPECT_EQ(draws.count(), 400);
}

TEST(PointBall, PointsLieOnTheSphereAndRollingKeepsThem) {
    DrawCounter draws;
    PointBall ball(10, 12);
    // Ten points at three draws apiece.
    EXPECT_EQ(draws.count(), 30);
    ASSERT_EQ(ball.points.size(), 10u);
    auto radiusOf = [](PointBall::Point p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); };
    PointBall::Point first = ball.points[0];
    ball.rotate(Vector2(0, 0));
    EXPECT_EQ(ball.points[0].x, first.x);
    ball.rotate(Vector2(7, -3));
    for (auto const& p : ball.points)
        EXPECT_NEAR(radiusOf(p), 12.0f, 1e-3f);
    // Rolling by a full circumference brings every point back.
    PointBall again(4, 12);
    auto start = again.points;
    // A roll of 2 * pi * 12, about 75.4 units, turns a ball of radius 12 through one full turn.
    again.rotate(Vector2(2 * float(M_PI) * 12, 0));
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(again.points[i].x, start[i].x, 1e-3f);
        EXPECT_NEAR(again.points[i].z, start[i].z, 1e-3f);
    }
    (void)length;
}
