/*
 * Measures how cars and tanks move: gathering speed, braking, backing up, turning, raising dust,
 * crashing, running over creatures and stopping for them. Most tests run over one table of
 * expected figures, board a vehicle through a soldier, give it a far goal with goTo and compare
 * its motion after a set number of steps. Two speeds are in play: the body's own motion speed, and
 * the vehicle's getSpeed, which reads twice as much at a steady pace and is the one held against
 * the limits of 100 and 350.
 */
#include "game/data/VariantTable.h"
#include "game/effects/FXList.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/GameGeometry.h"
#include "tests/vehicles/VehicleWorld.h"
#include "tests/world/TestActors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr Vector2 At{1000, 1000};

// What tells a car from a tank at the wheel.
struct Kind {
    char const* name;
    Class cls;
    Variant variant;
    // Units per second of the body's motion, not of getSpeed.
    float maxSpeed;
    // The car needs 400 / 3.6, about 111 steps, to reach its top and the tank about 104, so the
    // runs of 3 s below end at full speed.
    float acceleration; // per step
    // Share of the top speed when backing up: 0.4 * 400 = 160 for the car, 0.5 * 250 = 125 for the
    // tank.
    float reverseFactor;
    float standingTurnRate; // radians per second
    // Damage of exactly this much brings a new vehicle to zero.
    float energy;
};
// The order counts: some tests take the car as kinds[0], and the table of full turning rates is
// indexed alongside.
Kind const kinds[] = {
    {"car", Class::Car, Variants::WhiteCar, 400, 3.6f, 0.4f, 0.0f, 2.0f},
    {"tank", Class::Tank, Variants::Tank, 250, 2.4f, 0.5f, 1.6f, 8.0f},
};

// The vehicle, driven by the soldier who got in from below it.
Vehicle& board(VehicleWorld& w, Kind const& k) {
    Vehicle& v = w.add<Vehicle>(k.cls, 1, At, k.variant);
    Recruit& r = w.addRecruit(At + Vector2(0, 40));
    w.game.playerController->setPlayer(&r);
    r.requestBoarding();
    w.step();
    // An EXPECT, as GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(v.getState(), VehicleState::Driving) << k.name;
    return v;
}

float travelOverASecond(VehicleWorld& w, Vehicle& v) {
    Vector2 const from = v.getBody()->getPosition();
    w.step(60);
    // A plain distance has no sign, so a caller that cares about the direction must compare
    // positions as well.
    return GameGeometry::Distance(v.getBody()->getPosition(), from);
}

int dust(VehicleWorld& w) {
    return int(std::count_if(w.game.fx->effects.begin(), w.game.fx->effects.end(),
                             [](FX const& fx) { return fx.kind == FXKind::Dust; }));
}

}

TEST(VehicleDriving, EachVehicleGathersSpeedToItsTopAndBacksUpAtItsShareOfIt) {
    for (Kind const& k : kinds) {
        VehicleWorld w;
        Vehicle& v = board(w, k);
        v.goTo(At + Vector2(0, 3000)); // straight ahead: it faces +y
        w.step(10);
        EXPECT_NEAR(v.getBody()->getMotion().getSpeed(), 10 * k.acceleration, 1e-3) << k.name;
        w.runFor(3);
        EXPECT_NEAR(travelOverASecond(w, v), k.maxSpeed, 1) << k.name;
        // A limit of 350 on getSpeed is thus passed at a motion speed of about 175, and one of 100
        // at about 50.
        EXPECT_NEAR(v.getSpeed(), 2 * k.maxSpeed, 2) << k.name << ": two steps of travel over one step's time";

        // Right behind: it brakes, then backs up without turning round.
        float const heading = v.getHeading();
        v.goTo(v.getBody()->getPosition() - Vector2(0, 3000));
        w.step(5);
        // Five steps take the car from 400 to about 333 and the tank from 250 to about 208.
        EXPECT_NEAR(v.getBody()->getMotion().getSpeed(), k.maxSpeed - 5 * 2 * k.maxSpeed / 60, 1)
            << k.name << ": braking sheds twice its top speed per second";
        // Braking from the top takes half a second; the rest is ample for reaching the top speed
        // in reverse.
        w.runFor(4);
        float const y = v.getBody()->getPosition().y;
        EXPECT_NEAR(travelOverASecond(w, v), k.maxSpeed * k.reverseFactor, 1) << k.name;
        EXPECT_LT(v.getBody()->getPosition().y, y) << k.name;
        // A vehicle that turned round would also move towards smaller y, so only the heading shows
        // that it backed up.
        EXPECT_FLOAT_EQ(v.getHeading(), heading) << k.name;
    }
}

TEST(VehicleDriving, TheTankTurnsAtFullRateStandingTheCarOnlyAsItGathersSpeed) {
    for (Kind const& k : kinds) {
        VehicleWorld w;
        Vehicle& v = board(w, k);
        float const start = v.getHeading();
        v.goTo(At + Vector2(3000, 0)); // a right angle off its facing
        w.step();
        // One step turns the tank by 1.6 / 60, about 0.027 radians, and the standing car not at
        // all.
        EXPECT_NEAR(std::abs(v.getHeading() - start), k.standingTurnRate * w.dt(), 1e-5) << k.name;
    }
    // At speed the car turns at most 2.5 radians a second, the tank 1.6.
    float const fullRate[] = {2.5f, 1.6f};
    for (int i = 0; i < 2; ++i) {
        VehicleWorld w;
        Vehicle& v = board(w, kinds[i]);
        v.goTo(At + Vector2(0, 3000));
        w.runFor(3);
        float const start = v.getHeading();
        v.goTo(v.getBody()->getPosition() + Vector2(3000, 0));
        w.step(10);
        // Ten steps turn the car by about 0.42 radians and the tank by 0.27, far short of the
        // right angle of 1.57, so neither has finished its turn and slowed it.
        EXPECT_NEAR(std::abs(v.getHeading() - start), fullRate[i] * 10 * w.dt(), 1e-4) << kinds[i].name;
    }
}

TEST(VehicleDriving, AFastVehicleWhirlsUpDustFourTimesASecondAtMost) {
    for (Kind const& k : kinds) {
        VehicleWorld w;
        Vehicle& v = board(w, k);
        v.goTo(At + Vector2(0, 3000));
        w.runFor(3);
        ASSERT_GT(v.getSpeed(), 350) << k.name;
        // Drops the dust of the run-up, so that only the next second is counted.
        w.game.fx->effects.clear();
        w.runFor(1);
        // At one puff per quarter second, a window of one second holds three or four, depending on
        // where in the interval it starts.
        EXPECT_GE(dust(w), 3) << k.name;
        EXPECT_LE(dust(w), 4) << k.name;
    }
    // Gathering speed, a car measures below 350 for its first steps and raises none.
    VehicleWorld w;
    Vehicle& car = board(w, kinds[0]);
    car.goTo(At + Vector2(0, 3000));
    // The car passes 170 on its 48th step, at 172.8, which getSpeed shows as at most about 346,
    // just under the limit.
    while (car.getBody()->getMotion().getSpeed() < 170)
        w.step();
    ASSERT_LT(car.getSpeed(), 350);
    EXPECT_EQ(dust(w), 0);
}

TEST(VehicleDriving, ACrashAboveSpeed100ShakesTheCameraAndABumpDoesNot) {
    struct Case {
        float gap; // between the car's front and the wall
        bool shakes;
    };
    // Over 2 units the car reaches a motion speed of about 29, or some 58 by getSpeed. Over 600 it
    // is at its top after about 370 units and hits the wall after roughly 2.4 s, within the 3 s
    // run.
    for (Case c : {Case{2, false}, Case{600, true}}) {
        VehicleWorld w;
        Vehicle& car = board(w, kinds[0]);
        Box const hull = car.getBody()->getBoundingBox();
        TestActor* wall = addTestActor(w.game);
        // The wall is placed by its centre and is 100 high, so adding 50 puts its near face
        // exactly the gap away from the hull.
        w.game.map.add(&wall->giveBody(BodyMaterial::Building, {At.x, hull.y + hull.h + c.gap + 50}, 400, 100));
        car.goTo(At + Vector2(0, 3000));
        w.runFor(3);
        EXPECT_LT(car.getBody()->getPosition().y, hull.y + hull.h + c.gap) << c.gap;
        EXPECT_EQ(w.game.shake.requested != 0, c.shakes) << c.gap;
        if (c.shakes) {
            EXPECT_FLOAT_EQ(w.game.shake.amplitude, 0.2f);
            EXPECT_FLOAT_EQ(w.game.shake.frequency, 300);
            EXPECT_FLOAT_EQ(w.game.shake.duration, 0.2f);
        }
    }
}

TEST(VehicleDriving, EachVehicleDrivesOnAtZeroEnergyAndExplodesBelowIt) {
    for (Kind const& k : kinds) {
        VehicleWorld w;
        Vehicle& v = board(w, k);
        v.getEnergy()->damage(k.energy);
        w.step();
        EXPECT_TRUE(w.contains(&v)) << k.name;
        v.getEnergy()->damage(0.01f);
        w.step();
        EXPECT_FALSE(w.contains(&v)) << k.name;
    }
}

TEST(VehicleDriving, TheTankRunsOverCreaturesAboveSpeed100TheCarOnlyAbove350) {
    for (Kind const& k : kinds) {
        VehicleWorld w;
        Vehicle& v = board(w, k);
        v.goTo(At + Vector2(0, 3000));
        // Stops between the two limits, where the tank already runs creatures over and the car
        // does not yet.
        while (v.getSpeed() <= 150)
            w.step();
        ASSERT_LT(v.getSpeed(), 350) << k.name;
        TestActor* alien = addTestActor(w.game, ActorKind::Alien);
        alien->energy = std::make_unique<EnergyNormal>(10.0f);
        // Placed on the vehicle's own centre, so they overlap at once and a single step decides.
        w.game.map.add(&alien->giveBody(BodyMaterial::Creature, v.getBody()->getPosition(), 10, 10));
        w.step();
        // One step of being run over costs 3 of the 10.
        EXPECT_FLOAT_EQ(alien->getEnergy()->getValue(), k.cls == Class::Tank ? 7.0f : 10.0f) << k.name;
    }
}

TEST(VehicleDriving, ASlowCarIsStoppedByACreatureOrARobotInItsWay) {
    struct Case {
        char const* what;
        ActorKind kind;
        BodyMaterial material;
    } const cases[] = {{"alien", ActorKind::Alien, BodyMaterial::Creature},
                       {"robot", ActorKind::Robot, BodyMaterial::Robot}};
    for (Case const& c : cases) {
        VehicleWorld w;
        Vehicle& car = board(w, kinds[0]);
        Box const hull = car.getBody()->getBoundingBox();
        float const front = hull.y + hull.h;
        // 10 units below the hull, in the way of a car driving down.
        TestActor* in = addTestActor(w.game, c.kind);
        // Its centre is 20 below the front and half its height is 10, which leaves the gap of 10.
        w.game.map.add(&in->giveBody(c.material, {At.x, front + 20}, 20, 20));
        car.goTo(At + Vector2(0, 3000));
        w.runFor(2);
        EXPECT_LT(car.getSpeed(), 350) << c.what;
        Box const now = car.getBody()->getBoundingBox();
        EXPECT_LE(now.y + now.h, front + 10.01f) << c.what;
        // Without this lower bound, a car that never set off would pass too.
        EXPECT_GT(now.y + now.h, front + 5) << c.what << " stopped only where it meets it";
    }
}

TEST(VehicleDriving, EOnlyLetsTheSquadOutOfAVehicleThatMovedLessThanATenthInItsLastStep) {
    for (Kind const& k : kinds)
        for (float moved : {0.05f, 0.15f}) {
            VehicleWorld w;
            Vehicle& v = board(w, k);
            // Lets the vehicle stand for a whole step, so the shift that follows is the only
            // travel it can have measured.
            w.step();
            // As if its last step had carried it this far.
            v.getBody()->setPosition(v.getBody()->getPosition() + Vector2(moved, 0));
            // No step may come between the shift and this call, or the vehicle would measure a
            // new, shorter travel.
            v.leaveVehicle();
            EXPECT_EQ(v.getState(), moved < 0.1f ? VehicleState::Exiting : VehicleState::Driving)
                << k.name << " " << moved;
        }
}
