/*
 * Gives trigger classes shared access to other triggers: evaluation through the game's evaluator
 * and lookup by id.
 */
#include "game/triggers/TriggerActor.h"

#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"

bool TriggerActor::evaluate(Trigger* t) { return game.evaluator->eval(t); }

Trigger* TriggerActor::linkedTrigger(ActorIdMap const& byId, int id) {
    Actor* a = findLinked(byId, id);
    return a ? a->getTrigger() : nullptr;
}
