#include "game/triggers/TriggerTimeLimit.h"

#include <algorithm>

#include "game/triggers/ObjectiveText.h"
#include "game/world/Game.h"

TriggerTimeLimit::TriggerTimeLimit(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      linkId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))),
      limit(object.getFloat(LevelData::PropertyKey::TimeLimit, 0)),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)) {}

void TriggerTimeLimit::link(ActorIdMap const& byId) { linked = linkedTrigger(byId, int(linkId)); }

void TriggerTimeLimit::actorRemoved(Actor* a) {
    if (linked && a->getTrigger() == linked)
        linked = nullptr;
}

float TriggerTimeLimit::think() {
    float t = game.timer.time;
    if (!started && (!linked || evaluate(linked))) {
        started = 1;
        startTime = t;
    }
    // Once up it stays up: it stays in the world so that the ors, nots and
    // delays that read it keep seeing it true.
    if (started)
        remaining = std::max(0.0f, limit - (t - startTime));
    return 0;
}
