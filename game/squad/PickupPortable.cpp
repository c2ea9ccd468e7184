#include "game/squad/PickupPortable.h"

#include "game/units/Controllable.h"

bool PickupPortable::pickup(Controllable& collector) {
    if (!collector.carry(this))
        return false; // full hands leave it lying
    collector.playPickupSound(PickupSoundType::Portable);
    return true;
}
