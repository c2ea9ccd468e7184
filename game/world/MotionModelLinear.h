/*
 * Holds a goal and one speed with no acceleration, so a new speed applies in full at the next
 * step.
 */
#pragma once

#include "game/world/MotionModel.h"

// Constant-speed motion straight at the goal (soldiers, aliens, rafts, sheep...).
class MotionModelLinear : public MotionModel {
public:
    // The goal starts at the position, so a new model has nowhere to go until a goal is set.
    explicit MotionModelLinear(Vector2 position = {}, float speed = 0)
        : MotionModel(position),
          goal(position),
          speed(speed) {}

    void setGoal(Vector2 g) override { goal = g; }
    void resetGoal(Vector2 g) override { goal = g; }
    Vector2 getGoal() const override { return goal; }
    void setSpeed(float s) override { speed = s; }
    float getSpeed() const override { return speed; }
    // There is no separate limit here: the maximum replaces the speed itself.
    void setMaxSpeed(float s) override { setSpeed(s); }
    // The speed is kept, so a later setGoal() is enough to start moving again.
    void stop() override { goal = position; }
    Vector2 test(float dt) const override;
    float move(float dt) override;

private:
    Vector2 goal;
    float speed;
};
