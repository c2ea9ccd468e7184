#include "game/triggers/TriggerDelayRandom.h"

#include "Common/Random.h"

TriggerDelayRandom::TriggerDelayRandom(Game& game, LevelData::Object const& object) : TriggerDelayBase(game, object) {
    float lo = object.getFloat(LevelData::PropertyKey::MinDelay, 0);
    float hi = object.getFloat(LevelData::PropertyKey::MaxDelay, 0);
    float r = float(double(Random::xorshift128()) / 4294967295.0);
    delay = lo + (hi - lo) * r;
}
