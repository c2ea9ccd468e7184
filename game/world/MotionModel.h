#pragma once

#include "Common/Vector2.h"

// Owns a body's position and moves it toward a goal when told how much time
// passed. It knows nothing of obstacles: path-finding agents decide the goal.
class MotionModel {
public:
    virtual ~MotionModel() = default;
    virtual void setGoal(Vector2 goal) = 0;
    // Puts the goal somewhere at once (a goal switch is reset too).
    virtual void resetGoal(Vector2 goal) = 0;
    virtual Vector2 getGoal() const = 0;
    virtual Vector2 getPosition() const = 0;
    virtual void setPosition(Vector2 position) = 0;
    virtual void setSpeed(float speed) = 0;
    virtual float getSpeed() const = 0;
    virtual void setMaxSpeed(float speed) = 0;
    virtual void stop() = 0;
    // The position after dt, changing nothing.
    virtual Vector2 test(float dt) const = 0;
    // The part of dt used when the goal is reached in this move (>= 0), -1 while on the way.
    virtual float move(float dt) = 0;
};
