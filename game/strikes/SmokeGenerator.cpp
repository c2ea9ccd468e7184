/*
 * Emits a puff on each think and returns a fresh random delay: bounds of 1 and 3 with a fraction
 * of 0.5 give 2 s.
 */
#include "game/strikes/SmokeGenerator.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/world/Game.h"

SmokeGenerator::SmokeGenerator(Game& game, Vector2 position, float minDelay, float maxDelay)
    : game(game),
      position(position),
      minDelay(minDelay),
      maxDelay(maxDelay) {}

float SmokeGenerator::think() {
    game.fx->smoke(game.timer.time, position);
    return minDelay + (maxDelay - minDelay) * randomFraction();
}
