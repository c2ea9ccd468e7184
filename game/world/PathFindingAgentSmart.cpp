/*
 * Heads straight for a goal when the line to it is free and otherwise follows waypoints from a
 * node search. setGoal() chooses between the two, navigateTo() fills the waypoint list, and move()
 * takes one entry from it at each arrival. The motion model holds only the current leg, so
 * getGoal() gives the waypoint being approached, not the final target.
 */
#include "game/world/PathFindingAgentSmart.h"

#include "game/world/Body.h"
#include "game/world/Map.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MapSearch.h"

PathFindingAgentSmart::PathFindingAgentSmart(Body* body, Map* map, MapBlockingCheck* check)
    : body(body),
      map(map),
      check(check) {
    body->getMotion().setGoal(body->getPosition());
}

void PathFindingAgentSmart::setGoal(Vector2 g) {
    // Waypoints left from an earlier goal would otherwise be followed after reaching the new one.
    waypoints.clear();
    if (check->isLineBlocked(body->getPosition(), g)) {
        navigateTo(g);
        return;
    }
    body->getMotion().setGoal(g);
    state = Straight;
}

Vector2 PathFindingAgentSmart::getGoal() const { return body->getMotion().getGoal(); }

void PathFindingAgentSmart::navigateTo(Vector2 g) {
    auto const& nodes = map->getSearchNodes();
    MapSearchNode* start = MapSearch::findClosest(nodes, body->getPosition(), *check);
    MapSearchNode* end = MapSearch::findClosest(nodes, g, *check);
    std::vector<MapSearchNode*> path = MapSearch::findPath(start, end, *check);
    if (path.empty()) {
        // The motion goal is left as it was; the next move() sees Failed and stops the motion.
        state = Failed;
        return;
    }
    waypoints.clear();
    for (MapSearchNode* node : path)
        waypoints.push_back(node->position);
    // The first waypoint is both the motion goal and the list's first entry.
    body->getMotion().setGoal(waypoints.front());
    state = Following;
}

void PathFindingAgentSmart::move(float dt) {
    MotionModel& motion = body->getMotion();
    if (state == Following || state == Straight) {
        float r = motion.move(dt);
        if (r < 0)
            return;
        // Straight can still have waypoints queued, so the list, not the state, tells whether the
        // journey is over.
        if (waypoints.empty()) {
            state = Idle;
            return;
        }
        Vector2 w = waypoints.front();
        waypoints.erase(waypoints.begin());
        motion.setGoal(w);
        motion.move(dt - r);
        if (!check->isLineBlocked(body->getPosition(), w))
            state = Straight;
    } else if (state == Failed) {
        waypoints.clear();
        motion.stop();
    }
}

void PathFindingAgentSmart::stop() {
    waypoints.clear();
    body->getMotion().setGoal(body->getPosition());
    state = Idle;
}
