/*
 * Counts afresh at each evaluation and stores nothing between calls.
 */
#include "game/triggers/TriggerStayAlive.h"

#include "game/triggers/CountingTrigger.h"

bool TriggerStayAlive::eval() { return countLiving(game, ActorKind::Recruit) == 0; }
