/*
 * Accepts enemy kinds that are not below zero energy and have a clear line from the soldier's body
 * to their own.
 */
#include "game/weapons/TargetFilterRecruit.h"

#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"

bool TargetFilterRecruit::acceptTarget(Actor& a) const {
    Energy* energy = a.getEnergy();
    if (energy && energy->isBelowZero())
        return false;
    if (!isEnemyKind(a.kind()))
        return false;
    Body* target = a.getBody();
    // An enemy without a body has no end point for the line, so it is refused.
    if (!target)
        return false;
    return !check->isLineBlocked(body->getPosition(), target->getPosition());
}
