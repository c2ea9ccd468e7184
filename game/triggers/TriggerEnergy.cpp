/*
 * Keeps the watched actor's id from construction, turns it into a pointer in link and drops the
 * pointer when that actor is removed.
 */
#include "game/triggers/TriggerEnergy.h"

#include "game/triggers/ObjectiveText.h"

TriggerEnergy::TriggerEnergy(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      watchedId(uint32_t(object.getInt(LevelData::PropertyKey::WatchedActor, 0))),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)) {}

void TriggerEnergy::link(ActorIdMap const& byId) { watched = findLinked(byId, int(watchedId)); }

void TriggerEnergy::actorRemoved(Actor* a) {
    // Otherwise eval would call isAlive on an actor that has left.
    if (a == watched)
        watched = nullptr;
}
