/*
 * Finds its saucer when the level is linked and leaves the trigger polling, every 0.2 s, to
 * OneShotRule.
 */
#include "game/triggers/DestroyGoldenSaucer.h"

#include "game/installations/Saucer.h"
#include "game/world/Energy.h"

DestroyGoldenSaucer::DestroyGoldenSaucer(Game& game, LevelData::Object const& object)
    : OneShotRule(game, object, 0.2f) {}

void DestroyGoldenSaucer::link(ActorIdMap const& byId) {
    OneShotRule::link(byId);
    for (auto const& [id, a] : byId)
        if (a->kind() == ActorKind::Saucer && static_cast<Saucer*>(a)->isGolden()) {
            saucer = a;
            // The first golden saucer in the map's order is taken; others are ignored.
            break;
        }
}

void DestroyGoldenSaucer::actorRemoved(Actor* a) {
    // Clearing the pointer makes hasTarget false, which keeps think from reaching act.
    if (a == saucer)
        saucer = nullptr;
    OneShotRule::actorRemoved(a);
}

void DestroyGoldenSaucer::act() {
    if (Energy* e = saucer->getEnergy())
        e->damage(30.0f);
}
