#pragma once

#include <string>

#include "game/triggers/TriggerActor.h"

// A box (X, Y, Width, Height) that a living soldier or vehicle, or an
// impostor in any state, overlaps.
class TriggerEnter : public TriggerActor {
public:
    TriggerEnter(Game& game, LevelData::Object const& object);

    bool eval() override;
    std::string text() override { return ownText; }
    bool isObjective() override { return ownObjective; }

    float x = 0, y = 0, width = 0, height = 0;
    std::string ownText;
    uint8_t ownObjective = 0;
};
