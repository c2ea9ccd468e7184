#pragma once

#include "game/triggers/TriggerActor.h"

// "Destroy all saucers": true when no enemy generator is left.
class TriggerDestroyEnemyGenerators : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Destroy all saucers"; }
    bool isObjective() override { return true; }
};
