#pragma once

#include "Common/Vector2.h"
#include "game/weapons/PointBall.h"
#include "game/weapons/Projectile.h"

class Game;

// A robot's laser ball. It damages units like any shot but bursts into ten
// lasers against buildings, turrets, saucers and obstacles, and where its
// flight ends.
class ProjectileLaserBig : public Projectile {
public:
    ProjectileLaserBig(Game& game, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties properties);

    float think() override;
    void render() override;
    void hit(Body& target, float distance) override;
    void outOfRangeParticles(Vector2 p) override;
    SoundSet hitSound(BodyMaterial m) const override;
    SoundSet outOfRangeSound() const override;

    void splash(Vector2 c);

private:
    PointBall ball;
    Vector2 lastPosition;
    Vector2 previousPosition;
};
