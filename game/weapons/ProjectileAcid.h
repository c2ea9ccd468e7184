#pragma once

#include "Common/Vector2.h"
#include "game/weapons/Projectile.h"

// A brain's acid spit; leaves a puddle where it ends on dry ground.
class ProjectileAcid : public Projectile {
public:
    using Projectile::Projectile;

    void render() override;
    void outOfRangeParticles(Vector2 p) override;
    SoundSet hitSound(BodyMaterial m) const override;
    SoundSet outOfRangeSound() const override;
};
