/*
 * Turns a level object's properties into a sound source: the constructor only reads link numbers,
 * link() resolves them once the id map exists, and actorRemoved() clears the pointers so that none
 * outlives its actor.
 */
#include "game/sound/PlacedSound.h"

#include "game/world/Body.h"

PlacedSound::PlacedSound(LevelData::Object const& object)
    : position(object.getFloat(LevelData::PropertyKey::X, 0), object.getFloat(LevelData::PropertyKey::Y, 0)),
      triggerLink(object.getInt(LevelData::PropertyKey::Trigger, 0)),
      followedLink(object.getInt(LevelData::PropertyKey::Owner, 0)) {}

void PlacedSound::link(ActorIdMap const& byId) {
    // A link number of 0 means none and is never looked up.
    if (Actor* t = triggerLink ? findLinked(byId, triggerLink) : nullptr)
        trigger = t->getTrigger();
    if (followedLink)
        followed = findLinked(byId, followedLink);
}

Vector2 PlacedSound::sourcePosition() {
    Body* body = followed ? followed->getBody() : nullptr;
    return body ? body->getPosition() : position;
}

void PlacedSound::actorRemoved(Actor* removed) {
    if (removed == followed) {
        // The place is copied before followed is cleared, because sourcePosition() falls back to
        // it from then on.
        if (Body* body = removed->getBody())
            position = body->getPosition();
        followed = nullptr;
    }
    if (Trigger* t = removed->getTrigger(); t && t == trigger)
        trigger = nullptr;
}
