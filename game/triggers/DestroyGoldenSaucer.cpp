#include "game/triggers/DestroyGoldenSaucer.h"

#include "game/installations/Saucer.h"
#include "game/triggers/Trigger.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

DestroyGoldenSaucer::DestroyGoldenSaucer(Game& game, LevelData::Object const& object)
    : game(game),
      triggerId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))) {}

void DestroyGoldenSaucer::link(ActorIdMap const& byId) {
    Actor* t = findLinked(byId, int(triggerId));
    trigger = t ? t->getTrigger() : nullptr;
    for (auto const& [id, a] : byId)
        if (a->kind() == ActorKind::Saucer && static_cast<Saucer*>(a)->isGolden()) {
            saucer = a;
            break;
        }
}

void DestroyGoldenSaucer::actorRemoved(Actor* a) {
    if (a == saucer)
        saucer = nullptr;
    if (trigger && a->getTrigger() == trigger)
        trigger = nullptr;
}

float DestroyGoldenSaucer::think() {
    if (!saucer || !trigger)
        return -1;
    if (!game.evaluator.eval(trigger))
        return 0.2f;
    if (Energy* e = saucer->getEnergy())
        e->damage(30.0f);
    game.removeActor(this);
    return -1;
}
