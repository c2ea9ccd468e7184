#pragma once

#include <string>

#include "game/triggers/TriggerProxy.h"

// A debounce on both edges of its link: the output takes the input only after
// the input has stayed unchanged for more than the delay. The delay advances
// only while someone evaluates the trigger.
class TriggerDelayBase : public TriggerProxy {
public:
    TriggerDelayBase(Game& game, LevelData::Object const& object);

    bool eval() override;
    std::string text() override;
    bool isObjective() override;

    float delay = 0;
    uint8_t lastInput = 0;
    float changeTime = 0;
    uint8_t output = 0;
    std::string ownText;
    uint8_t ownObjective = 0;
};
