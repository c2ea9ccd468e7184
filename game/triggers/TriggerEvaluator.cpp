/*
 * Finds a trigger's result by a linear search of the memo and evaluates the trigger on a miss.
 */
#include "game/triggers/TriggerEvaluator.h"

#include "game/triggers/Trigger.h"

bool TriggerEvaluator::eval(Trigger* t) {
    if (!t)
        return false;
    for (Entry const& e : memo)
        if (e.trigger == t)
            return e.result;
    size_t index = memo.size();
    // The entry goes in before the call, with result 0, so that a cycle finds it instead of
    // recursing without end.
    memo.push_back({t, 0});
    bool result = t->eval();
    memo[index].result = result;
    return result;
}
