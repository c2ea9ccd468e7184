#pragma once

// The fur ball's goal: it trails the goal the agent asks for at a limited
// speed, so that the rolling ball turns toward a new goal over time.

#include "Common/Vector2.h"
#include "game/world/GoalSwitch.h"

struct GameTimer;

class GoalSwitchSliding : public GoalSwitch {
public:
    explicit GoalSwitchSliding(GameTimer const* clock) : clock(clock) {}

    void setGoal(Vector2 goal) override { requested = goal; }
    void resetGoal(Vector2 goal) override {
        requested = goal;
        current = goal;
    }
    Vector2 getGoal() const override { return current; }
    float getArrivalDistance() const override { return arrivalDistance; }

    // Moves the current goal toward the requested one for the game time since
    // the last tick; the first tick only records the time.
    void tick();

    Vector2 getRequested() const { return requested; }

private:
    GameTimer const* clock;
    float slideSpeed = 216.0f;
    float arrivalDistance = 50.0f;
    float lastTick = 0;
    Vector2 requested;
    Vector2 current;
};
