#pragma once

#include "game/world/PathFindingAgent.h"

class Body;
class MapBlockingCheck;

// Straight at the goal; stops and fails at the first blocked step
// (impostors, robots, vehicles).
class PathFindingAgentDirect : public PathFindingAgent {
public:
    PathFindingAgentDirect(Body* body, MapBlockingCheck* check) : body(body), check(check) {}

    uint32_t getState() const override { return state; }
    void setGoal(Vector2 goal) override;
    Vector2 getGoal() const override;
    void stop() override;
    void move(float dt) override;

private:
    Body* body;
    MapBlockingCheck* check;
    uint32_t state = Idle;
};
