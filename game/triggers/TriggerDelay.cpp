/*
 * Adds the Delay property to what TriggerDelayBase reads, with 0 when absent.
 */
#include "game/triggers/TriggerDelay.h"

TriggerDelay::TriggerDelay(Game& game, LevelData::Object const& object) : TriggerDelayBase(game, object) {
    delay = object.getFloat(LevelData::PropertyKey::Delay, 0);
}
