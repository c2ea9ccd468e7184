#pragma once

#include "Common/Vector2.h"
#include "game/effects/BulletHole.h"
#include "game/weapons/Projectile.h"

class Game;

// An alien's laser shot; leaves a scorch where it ends on dry ground.
class ProjectileLaser : public Projectile {
public:
    ProjectileLaser(Game& game, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties properties,
                    BulletHoleType holeType = BulletHoleType::LaserScorch);

    void render() override;
    void outOfRangeParticles(Vector2 p) override;
    SoundSet hitSound(BodyMaterial m) const override;
    SoundSet outOfRangeSound() const override;

private:
    BulletHoleType holeType;
};
