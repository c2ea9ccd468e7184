/*
 * Flies a straight shot and settles how it ends. The constructor turns distance and speed into an
 * expiry time. Each think() then moves the body, asks the blocking check what lies at the new
 * point, and calls either the virtual hit() or the virtual out-of-range operations. Both endings
 * set done, and the same call then takes the body off the map and the actor out of the game.
 */
#include "game/weapons/Projectile.h"

#include "game/effects/BloodStain.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/weapons/GroundMaterial.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool isAlienOrBrain(ActorKind k) { return k == ActorKind::Alien || k == ActorKind::Brain; }

}

Projectile::Projectile(Game& game, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties properties)
    : game(game),
      body(this, BodyMaterial::None),
      blockingCheck(&game.map),
      shooter(shooter),
      shooterKind(shooter ? shooter->kind() : ActorKind::None),
      properties(properties),
      direction(to - from) {
    body.addBox(1, 1);
    body.setPosition(from);
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::LaserTurret, BodyMaterial::Recruit,
                           BodyMaterial::Creature, BodyMaterial::Robot, BodyMaterial::Vehicle, BodyMaterial::Obstacle,
                           BodyMaterial::Barrel, BodyMaterial::Mine, BodyMaterial::Saucer})
        blockingCheck.addBlockingMaterial(m);
    birth = game.timer.time;
    // Without the full-range flag the shot stops at its aim point. Aimed 100 away with range 400
    // and speed 200, it expires 0.5 seconds after birth; with the flag, after 2 seconds.
    float length =
        properties.fullRange() ? properties.range : std::min(std::sqrt(direction.lengthSquared()), properties.range);
    // A speed of zero would divide by zero, so such a shot expires at birth and ends in its first
    // think().
    expiry = properties.speed > 0 ? birth + length / properties.speed : birth;
}

void Projectile::place() { game.map.add(&body); }

void Projectile::actorRemoved(Actor* a) {
    // Drops the pointer before it can dangle; shooterKind stays, so shouldHit() still spares kin
    // after the shooter is gone.
    if (a == shooter)
        shooter = nullptr;
}

bool Projectile::shouldHit(Actor const& a) const {
    if (shooterKind == ActorKind::None)
        return true;
    ActorKind k = a.kind();
    if (k == shooterKind && (k == ActorKind::Robot || k == ActorKind::Recruit))
        return false;
    if (isAlienOrBrain(k) && isAlienOrBrain(shooterKind))
        return false;
    return true;
}

Vector2 Projectile::unitDirection() const {
    float length = std::sqrt(direction.lengthSquared());
    // With from equal to to there is no direction, and the zero vector is returned instead of
    // dividing by zero.
    return length > 0 ? direction / length : direction;
}

float Projectile::think() {
    if (!done) {
        float remaining = expiry - game.timer.time;
        if (remaining <= 0) {
            PlaySound(outOfRangeSound(), getPosition(), 1.0f);
            outOfRangeParticles(getPosition());
            done = true;
        } else {
            // Clipping the step to the time left keeps the shot from flying past its range.
            float step = std::min(game.timer.stepLength(), remaining);
            body.setPosition(getPosition() + unitDirection() * (step * properties.speed));
            for (Body* b : blockingCheck.getBlockingObjects(getPosition())) {
                Actor* owner = b->owner;
                // Bodies without an owner, the shooter and spared kin are passed over, and the
                // first body left takes the hit.
                if (!owner || owner == shooter || !shouldHit(*owner))
                    continue;
                hit(*b, GameGeometry::Distance(b->getPosition(), getPosition()));
                done = true;
                break;
            }
            if (!done)
                return 0;
        }
    }
    game.map.remove(&body);
    game.removeActor(this);
    return 0;
}

void Projectile::hit(Body& targetBody, float) {
    Actor* target = targetBody.owner;
    if (!target)
        return;
    Vector2 p = getPosition();
    PlaySound(hitSound(targetBody.material), p, 1.0f);
    // A target without energy takes no damage but still gets the sound and effects.
    if (Energy* energy = target->getEnergy())
        energy->damage(properties.damage);
    Vector2 d = unitDirection();
    WaterClass water = WaterCheck::inRadius(game.map, p, 60);
    Material m;
    switch (target->kind()) {
    case ActorKind::Recruit:
        m = Material(16);
        break;
    case ActorKind::Robot:
        m = Material(12);
        break;
    case ActorKind::Sheep:
        m = Material(15);
        break;
    case ActorKind::Alien:
    case ActorKind::Brain:
    case ActorKind::FurBall:
        m = Material(14);
        break;
    default:
        m = groundMaterial(game.tilemap, p);
        break;
    }
    game.fx->bulletHit(game.timer.time, p, d, d * 6, m, target->getBloodType(), water == WaterClass::Dry);
    dropBloodStain(targetBody, d);
}

void Projectile::dropBloodStain(Body& targetBody, Vector2 d) {
    if (targetBody.material != BodyMaterial::Recruit && targetBody.material != BodyMaterial::Creature)
        return;
    Variant v = bloodStainVariant(targetBody.owner->getBloodType(), false);
    if (v == 0)
        return;
    // One shot in four leaves no stain. The checks above come first, so a target that cannot bleed
    // uses up no random draw.
    if (randomFraction() < 0.25f)
        return;
    // The stain lands 0 to 39 units further along the flight: k = 25 with d = (1, 0) puts it 25 to
    // the right.
    uint32_t k = Random::xorshift128() % 40;
    Vector2 pos = getPosition() + d * float(k);
    if (WaterCheck::inRadius(game.map, pos, 20) != WaterClass::Dry)
        return;
    game.addActor(std::make_unique<BloodStain>(game, pos, v));
}
