/*
 * Asks the children in input order, so later ones may go unevaluated.
 */
#include "game/triggers/TriggerLogicalAnd.h"

bool TriggerLogicalAnd::eval() {
    for (Trigger* t : children)
        if (!evaluate(t))
            return false;
    return true;
}
