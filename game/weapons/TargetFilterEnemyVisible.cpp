/*
 * Narrows the enemy filter by deep water and line of sight, leaving the line test, which needs
 * both bodies, until last.
 */
#include "game/weapons/TargetFilterEnemyVisible.h"

#include "game/squad/Recruit.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

bool TargetFilterEnemyVisible::acceptTarget(Actor& a) const {
    if (!TargetFilterEnemy::acceptTarget(a))
        return false;
    if (a.kind() == ActorKind::Recruit && static_cast<Recruit&>(a).getWaterState().inDeepWater)
        return false;
    Body* target = a.getBody();
    // Without a body there is no position to test.
    if (!target)
        return false;
    return !check->isLineBlocked(body->getPosition(), target->getPosition());
}
