/*
 * Slides the goal by elapsed game time; a lastTick of 0 means no earlier tick to measure from.
 */
#include "game/enemies/GoalSwitchSliding.h"

#include "game/world/GameGeometry.h"
#include "game/world/GameTimer.h"

void GoalSwitchSliding::tick() {
    float const now = clock->time;
    if (lastTick != 0) {
        GameGeometry::Move(current, requested, slideSpeed, now - lastTick);
    }
    lastTick = now;
}
