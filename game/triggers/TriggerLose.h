#pragma once

#include "game/triggers/TriggerProxy.h"

// The level's lose condition: the world moves to "Failed" once its link holds.
class TriggerLose : public TriggerProxy {
public:
    using TriggerProxy::TriggerProxy;
};
