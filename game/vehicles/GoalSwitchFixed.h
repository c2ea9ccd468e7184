#pragma once

#include "Common/Vector2.h"
#include "game/world/GoalSwitch.h"

// A goal that is exactly where it was set, reached within a fixed distance
// (the vehicles' accelerating motion).
class GoalSwitchFixed : public GoalSwitch {
public:
    explicit GoalSwitchFixed(float arrivalDistance) : arrivalDistance(arrivalDistance) {}

    void setGoal(Vector2 g) override { goal = g; }
    void resetGoal(Vector2 g) override { goal = g; }
    Vector2 getGoal() const override { return goal; }
    float getArrivalDistance() const override { return arrivalDistance; }

private:
    float arrivalDistance;
    Vector2 goal;
};
