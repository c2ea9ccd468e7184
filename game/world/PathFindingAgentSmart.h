#pragma once

#include <vector>

#include "game/world/PathFindingAgent.h"

class Body;
class Map;
class MapBlockingCheck;

// Straight when the line is free, otherwise along a path searched over the
// map's nodes (soldiers under their own control, sheep). It ends a searched
// path at the node nearest to the goal, not at the goal itself.
class PathFindingAgentSmart : public PathFindingAgent {
public:
    PathFindingAgentSmart(Body* body, Map* map, MapBlockingCheck* check);

    uint32_t getState() const override { return state; }
    void setGoal(Vector2 g) override;
    Vector2 getGoal() const override;
    void stop() override;
    void move(float dt) override;

    void navigateTo(Vector2 g);
    std::vector<Vector2> const& getWaypoints() const { return waypoints; }

private:
    Body* body;
    Map* map;
    MapBlockingCheck* check;
    std::vector<Vector2> waypoints;
    uint32_t state = Idle;
};
