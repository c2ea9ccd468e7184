/*
 * Steps a position towards the goal through GameGeometry::Move, on a copy in test() and for real
 * in move().
 */
#include "game/world/MotionModelLinear.h"

#include "game/world/GameGeometry.h"

Vector2 MotionModelLinear::test(float dt) const {
    Vector2 p = position;
    GameGeometry::Move(p, goal, speed, dt);
    return p;
}

float MotionModelLinear::move(float dt) { return GameGeometry::Move(position, goal, speed, dt); }
