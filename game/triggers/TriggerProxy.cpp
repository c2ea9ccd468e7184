/*
 * Holds the link as an id until link resolves it, then forwards value, text and objective flag.
 * Without a link the text is empty and the flag false.
 */
#include "game/triggers/TriggerProxy.h"

TriggerProxy::TriggerProxy(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      linkId(uint32_t(object.getInt(LevelData::PropertyKey::Trigger, 0))) {}

void TriggerProxy::link(ActorIdMap const& byId) { linked = linkedTrigger(byId, int(linkId)); }

void TriggerProxy::actorRemoved(Actor* a) {
    // The link is a Trigger and the argument an Actor, so they are compared through getTrigger.
    if (linked && a->getTrigger() == linked)
        linked = nullptr;
}

bool TriggerProxy::eval() { return evaluate(linked); }

std::string TriggerProxy::text() { return linked ? linked->text() : std::string(); }

bool TriggerProxy::isObjective() { return linked && linked->isObjective(); }
