#pragma once

#include "game/triggers/TriggerActor.h"

// "Get sheep into pen": every living sheep has arrived at its pen mark
// (true also when no sheep lives); one still on its way does not count.
class TriggerSheepInPen : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Get sheep into pen"; }
    bool isObjective() override { return true; }
};
