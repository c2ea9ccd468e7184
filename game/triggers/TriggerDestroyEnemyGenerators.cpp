/*
 * Recounts at each evaluation, so a generator added later turns it false again.
 */
#include "game/triggers/TriggerDestroyEnemyGenerators.h"

#include "game/triggers/CountingTrigger.h"

bool TriggerDestroyEnemyGenerators::eval() { return countLiving(game, ActorKind::EnemyGenerator) == 0; }
