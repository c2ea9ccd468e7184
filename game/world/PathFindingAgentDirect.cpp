/*
 * Drives the body's motion model straight at a goal and keeps no goal of its own. Only setGoal()
 * enters Straight; after arrival, failure or stop(), move() does nothing until it is called again.
 */
#include "game/world/PathFindingAgentDirect.h"

#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

void PathFindingAgentDirect::setGoal(Vector2 goal) {
    body->getMotion().setGoal(goal);
    state = Straight;
}

Vector2 PathFindingAgentDirect::getGoal() const { return body->getMotion().getGoal(); }

void PathFindingAgentDirect::stop() {
    body->getMotion().stop();
    state = Idle;
}

void PathFindingAgentDirect::move(float dt) {
    if (state != Straight)
        return;
    MotionModel& motion = body->getMotion();
    // Probe the step before taking it, so the body halts short of the obstacle.
    Vector2 next = motion.test(dt);
    if (check->isBodyBlocked(next, *body)) {
        state = Failed;
        motion.stop();
        return;
    }
    if (motion.move(dt) >= 0)
        state = Idle;
}
