/*
 * Polls its trigger once a second through OneShotRule, then damages the enemy actors that have an
 * energy.
 */
#include "game/triggers/KillAllEnemy.h"

#include "game/world/Energy.h"
#include "game/world/Game.h"

KillAllEnemy::KillAllEnemy(Game& game, LevelData::Object const& object) : OneShotRule(game, object, 1.0f) {}

void KillAllEnemy::act() {
    for (auto& a : game.actors)
        if (isEnemyKind(a->kind()))
            if (Energy* e = a->getEnergy())
                e->damage(3.0f);
}
