/*
 * Joins a condition and a watched vehicle; link resolves both from ids, and actorRemoved drops
 * either one when it leaves.
 */
#include "game/triggers/TriggerRunOverCount.h"

#include "game/triggers/ObjectiveText.h"
#include "game/vehicles/Vehicle.h"

TriggerRunOverCount::TriggerRunOverCount(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      watchedId(uint32_t(object.getInt(LevelData::PropertyKey::RunOverActor, 0))),
      linkId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)),
      count(object.getInt(LevelData::PropertyKey::RunOverCount, 0)) {}

void TriggerRunOverCount::link(ActorIdMap const& byId) {
    watched = findLinked(byId, int(watchedId));
    linked = linkedTrigger(byId, int(linkId));
}

void TriggerRunOverCount::actorRemoved(Actor* a) {
    // The two tests are independent, since both ids may name the same actor.
    if (a == watched)
        watched = nullptr;
    if (linked && a->getTrigger() == linked)
        linked = nullptr;
}

bool TriggerRunOverCount::eval() {
    // A missing link makes the result false, unlike in TriggerTimeLimit, where it starts the clock
    // at once.
    if (!linked || !evaluate(linked))
        return false;
    // The kind test must precede the cast. With a count of 3, two bodies fail and three pass.
    return watched && watched->kind() == ActorKind::Vehicle &&
           static_cast<Vehicle*>(watched)->getRunOverCount() >= count;
}
