#pragma once

#include "game/triggers/TriggerDelayBase.h"

// A debounce of Delay seconds.
class TriggerDelay : public TriggerDelayBase {
public:
    TriggerDelay(Game& game, LevelData::Object const& object);
};
