/*
 * Recounts at each evaluation, so a mine laid later turns it false again.
 */
#include "game/triggers/TriggerRemoveMines.h"

#include "game/triggers/CountingTrigger.h"

bool TriggerRemoveMines::eval() { return countLiving(game, ActorKind::Mine) == 0; }
