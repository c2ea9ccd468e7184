/*
 * Stops through goTo, so each unit's own movement code does the work.
 */
#include "game/units/Controllable.h"

#include "game/world/Body.h"

void Controllable::coast() { goTo(getBody()->getPosition()); }
