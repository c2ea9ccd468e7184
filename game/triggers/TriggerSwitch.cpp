/*
 * The flip happens in think, so evaluating the switch never evaluates its link; the switched flag
 * bars a second flip.
 */
#include "game/triggers/TriggerSwitch.h"

TriggerSwitch::TriggerSwitch(Game& game, LevelData::Object const& object)
    : TriggerProxy(game, object),
      state(object.getBool(LevelData::PropertyKey::InitialState, false)) {}

float TriggerSwitch::think() {
    if (switched || !linked || !evaluate(linked))
        return 0;
    state = !state;
    switched = 1;
    return -1;
}
