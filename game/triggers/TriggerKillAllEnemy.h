#pragma once

#include <cstdint>

#include "game/triggers/TriggerActor.h"

// "Kill all enemy": no living alien, brain, fur ball or robot at the last
// count. It recounts at most every half second of game time.
class TriggerKillAllEnemy : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Kill all enemy"; }
    bool isObjective() override { return true; }

    float lastCountTime = 0;
    uint32_t liveEnemies = 0;
};
