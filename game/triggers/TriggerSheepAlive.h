#pragma once

#include <cstdint>

#include "game/triggers/TriggerActor.h"

// "Protect the sheep": at least MinSheep sheep live.
class TriggerSheepAlive : public TriggerActor {
public:
    TriggerSheepAlive(Game& game, LevelData::Object const& object);

    bool eval() override;
    std::string text() override { return "Protect the sheep"; }
    bool isObjective() override { return true; }

    int32_t minimum = 0;
};
