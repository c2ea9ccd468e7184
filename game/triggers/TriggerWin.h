#pragma once

#include "game/triggers/TriggerProxy.h"

// The level's win condition: the world moves to "Completed" once its link holds.
class TriggerWin : public TriggerProxy {
public:
    using TriggerProxy::TriggerProxy;
};
