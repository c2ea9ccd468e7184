#pragma once

#include "Common/Vector2.h"
#include "game/weapons/Projectile.h"

// A soldier's machine-gun bullet; ends in dust and chips, or a ring on water.
class ProjectileBullet : public Projectile {
public:
    using Projectile::Projectile;

    void render() override;
    void outOfRangeParticles(Vector2 p) override;
    SoundSet hitSound(BodyMaterial m) const override;
};
