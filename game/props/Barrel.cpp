/*
 * Checks the barrel's energy at each think and, once it is below 0, sets off the blast and takes
 * body and actor out of the game.
 */
#include "game/props/Barrel.h"

#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

float Barrel::think() {
    // A value of exactly 0 still stands.
    if (!exploded && energy.isBelowZero()) {
        // Set before the blast, so that a further think() cannot explode the barrel twice.
        exploded = true;
        Vector2 p = body.getPosition();
        Explosion::blast(game, p, ExplosionTypeGrenade(), 0.75f, 0.75f);
        game.map.remove(&body);
        game.removeActor(this);
    }
    return 0.2f;
}
