/*
 * Asks the children in input order; a removed child no longer counts.
 */
#include "game/triggers/TriggerLogicalOr.h"

bool TriggerLogicalOr::eval() {
    for (Trigger* t : children)
        if (evaluate(t))
            return true;
    return false;
}
