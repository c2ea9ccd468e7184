#pragma once

#include "game/triggers/TriggerProxy.h"

// Flips its initial state once, the first time its link is true, and keeps it.
class TriggerSwitch : public TriggerProxy {
public:
    TriggerSwitch(Game& game, LevelData::Object const& object);

    float think() override;
    bool eval() override { return state; }

    uint8_t state = 0;
    uint8_t switched = 0;
};
