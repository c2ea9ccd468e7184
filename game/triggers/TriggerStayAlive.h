#pragma once

#include "game/triggers/TriggerActor.h"

// "Don't die": true when no soldier lives (also in a world without soldiers).
class TriggerStayAlive : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Don't die"; }
    bool isObjective() override { return true; }
};
