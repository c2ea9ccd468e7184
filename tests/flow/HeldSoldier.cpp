/*
 * Finds the player's soldier by matching each recruit's controllable with the player's; the kind
 * is checked first, as the static_cast relies on it.
 */
#include "tests/flow/HeldSoldier.h"

#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"

Recruit* heldSoldier() {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && a->getControllable() == game.playerController->getPlayer())
            return static_cast<Recruit*>(a.get());
    return nullptr;
}
