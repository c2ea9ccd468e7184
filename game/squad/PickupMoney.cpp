/*
 * Adds the amount set by the level to the game's money, for the controlled unit only.
 */
#include "game/squad/PickupMoney.h"

#include "game/units/Controllable.h"
#include "game/world/Game.h"

bool PickupMoney::pickup(Controllable& collector) {
    if (!collector.isControlled())
        return false;
    game.money += uint32_t(amount);
    collector.playPickupSound(PickupSoundType::Money);
    return true;
}
