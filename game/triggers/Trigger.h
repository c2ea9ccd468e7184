#pragma once

#include <string>

#include "game/levels/Class.h"

// A condition of the level's logic graph. Evaluate triggers only through the
// world's TriggerEvaluator, which runs each at most once per step.
class Trigger {
public:
    virtual ~Trigger() = default;
    // Whether the condition holds now. Called by the evaluator only.
    virtual bool eval() = 0;
    // The objective line; '\n' separates several.
    virtual std::string text() = 0;
    virtual bool isObjective() = 0;
    // The level-object class it was made from (TriggerCheckpoints .. TriggerWin).
    virtual Class getClass() const = 0;
};
