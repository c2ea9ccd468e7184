#pragma once

#include "game/triggers/TriggerActor.h"

// "Remove all landmines": true when no mine lives.
class TriggerRemoveMines : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Remove all landmines"; }
    bool isObjective() override { return true; }
};
