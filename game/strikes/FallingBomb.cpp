/*
 * Waits until the fall time has passed since its creation, thinking at every step, then sets off
 * the blast at its fixed position and removes itself.
 */
#include "game/strikes/FallingBomb.h"

#include "game/weapons/Explosion.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"

FallingBomb::FallingBomb(Game& game, Vector2 position)
    : game(game),
      body(this, BodyMaterial::Item, std::make_unique<MotionModelLinear>(position)),
      birth(game.timer.time) {}

float FallingBomb::think() {
    if (game.timer.time - birth < FallTime) {
        return 0;
    }
    Explosion::setOff(game, body.getPosition(), ExplosionTypeGrenade());
    game.removeActor(this);
    return -1;
}
