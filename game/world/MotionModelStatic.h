#pragma once

#include "game/world/MotionModel.h"

// The motion of a body that never moves: goals are kept, speed is always 0.
class MotionModelStatic : public MotionModel {
public:
    explicit MotionModelStatic(Vector2 position = {}) : MotionModel(position), goal(position) {}

    void setGoal(Vector2 g) override { goal = g; }
    void resetGoal(Vector2 g) override { goal = g; }
    Vector2 getGoal() const override { return goal; }
    void setSpeed(float) override {}
    float getSpeed() const override { return 0; }
    void setMaxSpeed(float speed) override { setSpeed(speed); }
    void stop() override {}
    Vector2 test(float) const override { return position; }
    float move(float) override { return 0; }

private:
    Vector2 goal;
};
