#pragma once

#include "Common/Vector2.h"

// Supplies the goal of an accelerating motion model and how close counts as
// arrived; fur balls and vehicles bring their own.
class GoalSwitch {
public:
    virtual ~GoalSwitch() = default;
    virtual void setGoal(Vector2 goal) = 0;
    virtual void resetGoal(Vector2 goal) = 0;
    virtual Vector2 getGoal() const = 0;
    virtual float getArrivalDistance() const = 0;
};
