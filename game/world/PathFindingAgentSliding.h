#pragma once

#include "game/world/PathFindingAgent.h"

class Body;
class MapBlockingCheck;

// Straight at the goal, sliding along x or y when the straight step is
// blocked (aliens, brains, fur balls, rafts, sheep, the player's soldier).
class PathFindingAgentSliding : public PathFindingAgent {
public:
    PathFindingAgentSliding(Body* body, MapBlockingCheck* check);

    uint32_t getState() const override { return state; }
    void setGoal(Vector2 g) override;
    Vector2 getGoal() const override { return goal; }
    void stop() override;
    void move(float dt) override;

    // Picks this step's motion goal; false when every way is blocked.
    bool setTemporaryGoal(float dt);

private:
    Body* body;
    MapBlockingCheck* check;
    Vector2 goal;
    uint32_t state = Idle;
};
