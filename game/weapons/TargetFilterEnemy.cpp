/*
 * Accepts a target by its energy and kind alone, without using body or check, which are there for
 * derived filters.
 */
#include "game/weapons/TargetFilterEnemy.h"

#include "game/vehicles/Vehicle.h"
#include "game/world/Actor.h"
#include "game/world/Energy.h"

bool TargetFilterEnemy::acceptTarget(Actor& a) const {
    Energy* energy = a.getEnergy();
    // An actor without energy passes this test.
    if (energy && energy->isBelowZero())
        return false;
    switch (a.kind()) {
    case ActorKind::Recruit:
    case ActorKind::Sheep:
        return true;
    case ActorKind::Vehicle:
        return static_cast<Vehicle&>(a).isOccupied();
    default:
        return false;
    }
}
