/*
 * Moves a body towards a goal and slides along one axis when the direct step is blocked. The agent
 * keeps the real goal, while the motion model gets a temporary one chosen afresh in every active
 * move().
 */
#include "game/world/PathFindingAgentSliding.h"

#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

PathFindingAgentSliding::PathFindingAgentSliding(Body* body, MapBlockingCheck* check)
    : body(body),
      check(check),
      goal(body->getPosition()) {}

void PathFindingAgentSliding::setGoal(Vector2 g) {
    goal = g;
    state = Straight;
}

void PathFindingAgentSliding::stop() {
    goal = body->getPosition();
    state = Idle;
}

// Tries the direct step, then x alone, then y alone: from (0, 0) to (10, 5) the candidates are
// (10, 5), (10, 0) and (0, 5). The first free one stays set as the motion goal; after false the
// last one is still set, so move() stops the motion.
bool PathFindingAgentSliding::setTemporaryGoal(float dt) {
    MotionModel& motion = body->getMotion();
    Vector2 position = motion.getPosition();
    motion.resetGoal(goal);
    if (!check->isBodyBlocked(motion.test(dt), *body))
        return true;
    motion.resetGoal({goal.x, position.y});
    if (!check->isBodyBlocked(motion.test(dt), *body))
        return true;
    motion.resetGoal({position.x, goal.y});
    return !check->isBodyBlocked(motion.test(dt), *body);
}

void PathFindingAgentSliding::move(float dt) {
    if (state != Straight)
        return;
    MotionModel& motion = body->getMotion();
    if (!setTemporaryGoal(dt)) {
        state = Failed;
        motion.stop();
        return;
    }
    float r = motion.move(dt);
    // Reaching a slide goal is not arriving.
    if (r >= 0 && motion.getGoal() == goal)
        state = Idle;
}
