#pragma once

#include "game/triggers/TriggerActor.h"

// "Get sheep into pen": at least one sheep lives and every living sheep has
// arrived at its pen mark; one still on its way does not count. A sheep's
// death never pens the others in the step it happens, so a loss that the
// same death brings is not overtaken by a win.
class TriggerSheepInPen : public TriggerActor {
public:
    using TriggerActor::TriggerActor;

    bool eval() override;
    std::string text() override { return "Get sheep into pen"; }
    bool isObjective() override { return true; }

    // Living sheep at the last evaluation; -1 before the first.
    int livingAtLastLook = -1;
};
