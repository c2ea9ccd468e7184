/*
 * Supplies the mark, sounds and drawing of a laser shot on top of the flight and damage in
 * Projectile. The mark's type is fixed at construction and used only if the flight runs out
 * without a hit.
 */
#include "game/weapons/ProjectileLaser.h"

#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

#include <memory>

ProjectileLaser::ProjectileLaser(Game& game, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties properties,
                                 BulletHoleType holeType)
    : Projectile(game, shooter, from, to, properties),
      holeType(holeType) {}

void ProjectileLaser::outOfRangeParticles(Vector2 p) {
    // Water within 10 units of the end point suppresses the mark, but the out-of-range sound has
    // already been played by think().
    if (WaterCheck::inRadius(game.map, p, 10) != WaterClass::Dry)
        return;
    game.addActor(std::make_unique<BulletHole>(game, holeType, p));
}

SoundSet ProjectileLaser::hitSound(BodyMaterial m) const {
    switch (m) {
    case BodyMaterial::Recruit:
    case BodyMaterial::Creature:
    case BodyMaterial::Building:
    case BodyMaterial::Vehicle:
        return Sounds::LaserHit();
    default:
        return {};
    }
}

SoundSet ProjectileLaser::outOfRangeSound() const { return Sounds::LaserOutOfRange(); }

void ProjectileLaser::render() {
    if (!done)
        renderer.drawBullet(game.view, getPosition(), 1, game.timer.time);
}
