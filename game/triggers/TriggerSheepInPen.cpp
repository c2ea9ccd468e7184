/*
 * Checks the living sheep and compares their number with that of the previous evaluation.
 */
#include "game/triggers/TriggerSheepInPen.h"

#include "game/sheep/Sheep.h"
#include "game/world/Game.h"

bool TriggerSheepInPen::eval() {
    int living = 0;
    bool allParked = true;
    for (auto& a : game.actors) {
        if (a->kind() != ActorKind::Sheep || !a->isAlive())
            continue;
        ++living;
        allParked = allParked && static_cast<Sheep&>(*a).isPenned();
    }
    // With three alive last time and two now, this call gives false even if both are penned; the
    // next may give true.
    bool const oneJustDied = livingAtLastLook >= 0 && living < livingAtLastLook;
    livingAtLastLook = living;
    return living > 0 && allParked && !oneJustDied;
}
