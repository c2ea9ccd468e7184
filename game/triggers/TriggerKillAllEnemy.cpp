/*
 * Answers from a stored count, so a kill can show up to about half a second late.
 */
#include "game/triggers/TriggerKillAllEnemy.h"

#include "game/world/Game.h"

bool TriggerKillAllEnemy::eval() {
    float t = game.timer.time;
    // After a count at time 10, the next comes once the time is past 10.5.
    if (lastCountTime == 0 || t > lastCountTime + 0.5f) {
        liveEnemies = 0;
        for (auto& a : game.actors)
            if (isEnemyKind(a->kind()) && a->isAlive())
                ++liveEnemies;
        lastCountTime = t;
    }
    return liveEnemies == 0;
}
