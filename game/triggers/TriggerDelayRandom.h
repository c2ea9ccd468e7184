#pragma once

#include "game/triggers/TriggerDelayBase.h"

// A debounce whose delay is drawn once, between MinDelay and MaxDelay.
class TriggerDelayRandom : public TriggerDelayBase {
public:
    TriggerDelayRandom(Game& game, LevelData::Object const& object);
};
