#pragma once

#include "game/triggers/TriggerLogical.h"

// True when every child is true (also with no children); stops at the first false one.
class TriggerLogicalAnd : public TriggerLogical {
public:
    using TriggerLogical::TriggerLogical;
    bool eval() override;
};
