/*
 * Drives a rule from link to removal: the trigger id becomes a pointer, think polls it, and a
 * trigger that holds leads to act and then removal.
 */
#include "game/triggers/OneShotRule.h"

#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"

OneShotRule::OneShotRule(Game& game, LevelData::Object const& object, float interval)
    : game(game),
      triggerId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))),
      interval(interval) {}

void OneShotRule::link(ActorIdMap const& byId) {
    Actor* t = findLinked(byId, int(triggerId));
    trigger = t ? t->getTrigger() : nullptr;
}

void OneShotRule::actorRemoved(Actor* a) {
    // Drops the pointer when the trigger's actor goes, so think never evaluates a removed trigger.
    if (trigger && a->getTrigger() == trigger)
        trigger = nullptr;
}

float OneShotRule::think() {
    if (!trigger || !hasTarget())
        return -1;
    if (!game.evaluator->eval(trigger))
        return interval;
    act();
    game.removeActor(this);
    return -1;
}
