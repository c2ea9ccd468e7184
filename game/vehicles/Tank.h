#pragma once

#include "game/vehicles/Vehicle.h"

// The armed vehicle: a heavier car with a turret that turns toward the aim
// point and, while the fire button is held, sends a rocket there every 2 s.
// Boarding, driving, sinking and destruction are the vehicle's.
class Tank : public Vehicle {
public:
    static constexpr float ShotInterval = 2.0f;

    Tank(Game& game, LevelData::Object const& object);

    float think() override;
    void render() override;

    void aimAt(Vector2 p) override { aimPoint = p; }
    void startShooting() override { shooting = 1; }
    void stopShooting() override { shooting = 0; }
    bool isShooting() const override { return shooting; }

    float getTurretAngle() const { return turretAngle; }

private:
    void shoot();

    Vector2 aimPoint;
    float turretAngle = 3.14159265f;
    uint8_t shooting = 0;
    float lastShotTime = -1;
};
