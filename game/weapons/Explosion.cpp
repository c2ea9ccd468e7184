/*
 * Runs a blast in two stages: the constructor starts picture, sound and debris, and think later
 * deals the damage and takes the blast away. Setting one off also puts its body into the map and
 * passes ownership to the game. Victims come from a map query made when the delay ends, not at the
 * start.
 */
#include "game/weapons/Explosion.h"

#include "Common/Random.h"
#include "game/effects/Debris.h"
#include "game/effects/FXList.h"
#include "game/props/ExplosionSmudge.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

#include <memory>

Explosion::Explosion(Game& game, Vector2 centre, ExplosionType type)
    : game(game),
      body(this, BodyMaterial::None),
      type(type) {
    body.setPosition(centre);
    body.addBox(2 * type.radius, 2 * type.radius);
    birth = game.timer.time;
    // A fraction of 0.5 puts the damage 0.2625 s after birth.
    damageDelay = 0.2f + 0.125f * randomFraction();
    game.fx->explosion(game.timer.time, centre, type.sprite);
    PlaySound(type.sounds, centre, 1.0f);
    if (type.debrisCount > 0 && type.debrisBuilder) {
        for (uint32_t i = 0; i < type.debrisCount; ++i) {
            DebrisType piece = type.debrisBuilder(game, centre);
            game.addActor(std::make_unique<Debris>(game, centre, piece));
        }
    }
}

void Explosion::setOff(Game& game, Vector2 centre, ExplosionType type) {
    auto explosion = std::make_unique<Explosion>(game, centre, std::move(type));
    explosion->place();
    game.addActor(std::move(explosion));
}

void Explosion::blast(Game& game, Vector2 centre, ExplosionType type, float markScale, float markOpacity) {
    setOff(game, centre, std::move(type));
    ExplosionSmudge::create(game, centre, markScale, markOpacity);
}

void Explosion::place() { game.map.add(&body); }

void Explosion::inflictDamage() {
    Vector2 centre = body.getPosition();
    for (Body* hit : game.map.getInRadius(centre, type.radius)) {
        if (!hit->owner)
            continue;
        if (Energy* energy = hit->owner->getEnergy())
            energy->damage(type.damage);
    }
}

float Explosion::think() {
    float age = game.timer.time - birth;
    // Damage is tested before expiry, so one long step past both times still hurts before the
    // blast is removed.
    if (!damaged && age > damageDelay) {
        inflictDamage();
        damaged = true;
    }
    if (age > type.duration) {
        // The body leaves the map first, so queries stop finding it before its owner goes.
        game.map.remove(&body);
        game.removeActor(this);
    }
    return 0;
}
