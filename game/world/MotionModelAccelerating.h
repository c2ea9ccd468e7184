#pragma once

#include <memory>

#include "game/world/GoalSwitch.h"
#include "game/world/MotionModel.h"

// Speeds up by a fixed amount per move up to a maximum and slows down within
// 100 units of the goal; the goal comes from a goal switch (fur balls, vehicles).
class MotionModelAccelerating : public MotionModel {
public:
    MotionModelAccelerating(Vector2 position, float maxSpeed, float acceleration,
                            std::unique_ptr<GoalSwitch> goalSwitch);

    void setGoal(Vector2 g) override { goalSwitch->setGoal(g); }
    void resetGoal(Vector2 g) override { goalSwitch->resetGoal(g); }
    Vector2 getGoal() const override { return goalSwitch->getGoal(); }
    void setSpeed(float s) override { speed = s; }
    float getSpeed() const override { return speed; }
    void setMaxSpeed(float s) override { maxSpeed = s; }
    void stop() override;
    Vector2 test(float dt) const override;
    float move(float dt) override;

    // The speed for the next move.
    float getAdjustedSpeed() const;
    float getMaxSpeed() const { return maxSpeed; }
    float getAcceleration() const { return acceleration; }
    GoalSwitch& getGoalSwitch() const { return *goalSwitch; }

private:
    float maxSpeed;
    float acceleration;
    float speed = 0;
    std::unique_ptr<GoalSwitch> goalSwitch;
};
