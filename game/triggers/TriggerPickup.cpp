/*
 * Reads the pickup's state while it is in the world, and afterwards the state saved as it left.
 */
#include "game/triggers/TriggerPickup.h"

#include "game/squad/Pickup.h"
#include "game/triggers/ObjectiveText.h"

TriggerPickup::TriggerPickup(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      watchedId(uint32_t(object.getInt(LevelData::PropertyKey::WatchedPickup, 0))),
      ownObjective(hasObjective(object)) {}

bool TriggerPickup::isCollected(Actor& a) {
    // The kind test guards the cast, since the watched id may name another sort of actor.
    return a.kind() == ActorKind::Pickup && static_cast<Pickup&>(a).isCollected();
}

void TriggerPickup::link(ActorIdMap const& byId) { watched = findLinked(byId, int(watchedId)); }

void TriggerPickup::actorRemoved(Actor* a) {
    if (a != watched)
        return;
    // The state must be saved before the pointer is dropped. A pickup removed uncollected leaves
    // the result false.
    if (a->kind() == ActorKind::Pickup)
        collected = isCollected(*a);
    watched = nullptr;
}

bool TriggerPickup::eval() { return watched ? isCollected(*watched) : bool(collected); }
