/*
 * Adds three grenades to the game's shared stock; a refused unit leaves the crate lying for a
 * later touch.
 */
#include "game/squad/PickupGrenades.h"

#include "game/units/Controllable.h"
#include "game/world/Game.h"

bool PickupGrenades::pickup(Controllable& collector) {
    if (!collector.isControlled())
        return false;
    game.grenades += 3;
    collector.playPickupSound(PickupSoundType::Ammo);
    return true;
}
