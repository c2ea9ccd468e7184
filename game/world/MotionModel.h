#pragma once

#include "Common/Vector2.h"

// Owns a body's position and moves it toward a goal when told how much time
// passed. It knows nothing of obstacles: path-finding agents decide the goal.
// The position lives in the base, so that map queries read it without a call.
class MotionModel {
public:
    explicit MotionModel(Vector2 position = {}) : position(position) {}
    virtual ~MotionModel() = default;
    virtual void setGoal(Vector2 goal) = 0;
    // Puts the goal somewhere at once (a goal switch is reset too).
    virtual void resetGoal(Vector2 goal) = 0;
    virtual Vector2 getGoal() const = 0;
    Vector2 getPosition() const { return position; }
    void setPosition(Vector2 p) { position = p; }
    virtual void setSpeed(float speed) = 0;
    virtual float getSpeed() const = 0;
    virtual void setMaxSpeed(float speed) = 0;
    virtual void stop() = 0;
    // The position after dt, changing nothing.
    virtual Vector2 test(float dt) const = 0;
    // The part of dt used when the goal is reached in this move (>= 0), -1 while on the way.
    virtual float move(float dt) = 0;

protected:
    Vector2 position;
};
