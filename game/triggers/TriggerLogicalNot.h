#pragma once

#include "game/triggers/TriggerProxy.h"

// The negation of its link; true without one. Text and flag are the link's.
class TriggerLogicalNot : public TriggerProxy {
public:
    using TriggerProxy::TriggerProxy;
    bool eval() override { return !evaluate(linked); }
};
