/*
 * Moves a point toward the switch's goal, gaining at most one acceleration step per move whatever
 * dt is, and slowing in proportion to distance within 100 units. Both test and move take their
 * speed from getAdjustedSpeed, but only move stores it.
 */
#include "game/world/MotionModelAccelerating.h"

#include <algorithm>
#include <cassert>

#include "game/world/GameGeometry.h"

MotionModelAccelerating::MotionModelAccelerating(Vector2 position, float maxSpeed, float acceleration,
                                                 std::unique_ptr<GoalSwitch> goalSwitch)
    : MotionModel(position),
      maxSpeed(maxSpeed),
      acceleration(acceleration),
      goalSwitch(std::move(goalSwitch)) {
    // The parameter of the same name has been moved from and is null, hence this->.
    assert(this->goalSwitch);
    this->goalSwitch->resetGoal(position);
}

float MotionModelAccelerating::getAdjustedSpeed() const {
    // With maxSpeed 50 and d = 40 the target is 20: a speed of 50 falls to 20 at once, while 5
    // with acceleration 3 rises to 8.
    float d = GameGeometry::Distance(position, goalSwitch->getGoal());
    // Near the goal the speed drops at once but still rises by one step at most.
    if (d < 100)
        return speed + std::min(d * maxSpeed / 100 - speed, acceleration);
    return std::min(maxSpeed, speed + acceleration);
}

void MotionModelAccelerating::stop() {
    goalSwitch->resetGoal(position);
    speed = 0;
}

Vector2 MotionModelAccelerating::test(float dt) const {
    Vector2 p = position;
    GameGeometry::Move(p, goalSwitch->getGoal(), getAdjustedSpeed(), dt);
    return p;
}

float MotionModelAccelerating::move(float dt) {
    speed = getAdjustedSpeed();
    Vector2 goal = goalSwitch->getGoal();
    float r = GameGeometry::Move(position, goal, speed, dt);
    if (r >= 0)
        return r;
    // Close enough counts as arrival, with the whole dt used.
    if (GameGeometry::Distance(position, goal) < goalSwitch->getArrivalDistance())
        return dt;
    return -1;
}
