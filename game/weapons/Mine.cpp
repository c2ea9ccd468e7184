/*
 * Waits in the map until its energy is gone or a ground unit comes near, then notes the time and
 * blasts once its fuse has run. Both causes share the same short delay. Once set off, think skips
 * its checks, so the recorded time can't be pushed back.
 */
#include "game/weapons/Mine.h"

#include "Common/Random.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

#include <memory>

Mine::Mine(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Mine),
      energy(1.0f, 0.0f) {
    body.setPosition(object.position);
    body.addBox(20, 20);
    triggerRadius = 30 - 6 * randomFraction();
    // A fraction of 0.5 gives 0.1625 s.
    fuse = 0.1f + 0.125f * randomFraction();
}

void Mine::place() { game.map.add(&body); }

void Mine::setOff(float now) {
    // Game time 0 means "not set off"; the clock has always advanced by the first think.
    triggerTime = now;
}

float Mine::think() {
    float now = game.timer.time;
    Vector2 p = body.getPosition();
    if (triggerTime != 0) {
        if (now > triggerTime + fuse) {
            // The damage is a full grenade's; only the scorch mark is smaller and fainter.
            Explosion::blast(game, p, ExplosionTypeGrenade(), 0.45f, 0.3f);
            game.map.remove(&body);
            game.removeActor(this);
        }
        return 0;
    }
    if (!energy.isAlive()) {
        setOff(now);
        return 0;
    }
    for (Body* b : game.map.getInRadius(p, triggerRadius))
        if (b->owner && isGroundUnit(b->owner->kind())) {
            setOff(now);
            return 0;
        }
    return 0;
}
