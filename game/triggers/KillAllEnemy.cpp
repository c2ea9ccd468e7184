#include "game/triggers/KillAllEnemy.h"

#include "game/triggers/Trigger.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

KillAllEnemy::KillAllEnemy(Game& game, LevelData::Object const& object)
    : game(game),
      triggerId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))) {}

void KillAllEnemy::link(ActorIdMap const& byId) {
    Actor* t = findLinked(byId, int(triggerId));
    trigger = t ? t->getTrigger() : nullptr;
}

void KillAllEnemy::actorRemoved(Actor* a) {
    if (trigger && a->getTrigger() == trigger)
        trigger = nullptr;
}

float KillAllEnemy::think() {
    if (!trigger)
        return -1;
    if (!game.evaluator.eval(trigger))
        return 1.0f;
    for (auto& a : game.actors)
        if (isEnemyKind(a->kind()))
            if (Energy* e = a->getEnergy())
                e->damage(3.0f);
    game.removeActor(this);
    return -1;
}
