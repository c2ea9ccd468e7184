/*
 * Compares the game's money with a fixed amount and latches nothing, so the result turns false
 * again if the money falls below it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/triggers/TriggerActor.h"

// The money collected in the level reaches Amount.
class TriggerMoney : public TriggerActor {
public:
    TriggerMoney(Game& game, LevelData::Object const& object);

    bool eval() override;
    std::string text() override { return ownText; }
    bool isObjective() override { return ownObjective; }

    std::string ownText;
    uint8_t ownObjective = 0;
    // A missing key gives 0, which any sum meets.
    uint32_t amount = 0;
};
