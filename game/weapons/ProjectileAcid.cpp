/*
 * Supplies the puddle, sounds and drawing of an acid shot, while flight, damage and removal stay
 * in Projectile, whose think() and hit() call these operations.
 */
#include "game/weapons/ProjectileAcid.h"

#include "game/effects/BulletHole.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

#include <memory>

void ProjectileAcid::outOfRangeParticles(Vector2 p) {
    // Water within 10 units of the end point means no puddle is added.
    if (WaterCheck::inRadius(game.map, p, 10) != WaterClass::Dry)
        return;
    game.addActor(std::make_unique<BulletHole>(game, BulletHoleType::AcidPuddle, p));
}

SoundSet ProjectileAcid::hitSound(BodyMaterial m) const {
    switch (m) {
    case BodyMaterial::Recruit:
    case BodyMaterial::Creature:
    case BodyMaterial::Robot:
        return Sounds::AcidHitCharacter();
    case BodyMaterial::Building:
    case BodyMaterial::LaserTurret:
    case BodyMaterial::Saucer:
    case BodyMaterial::Vehicle:
        return Sounds::AcidSpit();
    // Other materials get an empty sound set, though the hit itself still counts.
    default:
        return {};
    }
}

SoundSet ProjectileAcid::outOfRangeSound() const { return Sounds::AcidSpit(); }

void ProjectileAcid::render() {
    if (!done)
        renderer.drawAcidSpit(game.view, getPosition());
}
