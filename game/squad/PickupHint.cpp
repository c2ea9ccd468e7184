/*
 * Accepts only the controlled unit; returning true makes Pickup::think use the token up.
 */
#include "game/squad/PickupHint.h"

#include "game/units/Controllable.h"

bool PickupHint::pickup(Controllable& collector) {
    if (!collector.isControlled())
        return false;
    collector.playPickupSound(PickupSoundType::Hint);
    return true;
}
