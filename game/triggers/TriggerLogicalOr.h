#pragma once

#include "game/triggers/TriggerLogical.h"

// True at the first true child; false with no children.
class TriggerLogicalOr : public TriggerLogical {
public:
    using TriggerLogical::TriggerLogical;
    bool eval() override;
};
