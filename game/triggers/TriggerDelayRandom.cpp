/*
 * Draws the delay once, at construction, by interpolation: bounds of 2 and 6 with a fraction of
 * 0.25 give 3.
 */
#include "game/triggers/TriggerDelayRandom.h"

#include "Common/Random.h"

TriggerDelayRandom::TriggerDelayRandom(Game& game, LevelData::Object const& object) : TriggerDelayBase(game, object) {
    float lo = object.getFloat(LevelData::PropertyKey::MinDelay, 0);
    float hi = object.getFloat(LevelData::PropertyKey::MaxDelay, 0);
    float r = randomFraction();
    delay = lo + (hi - lo) * r;
}
