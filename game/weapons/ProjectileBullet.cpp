/*
 * Supplies the look, impact sounds and end-of-flight splash of a bullet; Projectile moves it and
 * calls these operations when it hits or expires. With outOfRangeSound() left alone, a miss uses
 * the base's empty sound set.
 */
#include "game/weapons/ProjectileBullet.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/weapons/GroundMaterial.h"
#include "game/world/Game.h"

void ProjectileBullet::outOfRangeParticles(Vector2 p) {
    game.fx->bulletSplash(game.timer.time, p, BulletType(0), groundMaterial(game.tilemap, p));
}

SoundSet ProjectileBullet::hitSound(BodyMaterial m) const {
    switch (m) {
    case BodyMaterial::Recruit:
    case BodyMaterial::Creature:
        return Sounds::BulletHitCharacter();
    case BodyMaterial::Robot:
        return Sounds::MetalHit();
    case BodyMaterial::Building:
    case BodyMaterial::LaserTurret:
        return Sounds::Ricochet();
    case BodyMaterial::Saucer:
        // Only this case draws a random number, so calling hitSound() for a saucer also advances
        // the simulation's generator.
        return randomFraction() >= 0.5f ? Sounds::MetalHitRic() : Sounds::MetalHit();
    case BodyMaterial::Vehicle:
        return Sounds::MetalHit();
    default:
        return {};
    }
}

void ProjectileBullet::render() {
    if (!done)
        renderer.drawBullet(game.view, getPosition(), 0, game.timer.time);
}
