#include "game/sound/SoundScapePlaybackActor.h"

#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

namespace {

std::string_view scriptOf(LevelData::Object const& object) {
    const LevelData::Property* p = object.find(LevelData::PropertyKey::Script);
    return p ? p->value : std::string_view{};
}

} // namespace

SoundScapePlaybackActor::SoundScapePlaybackActor(Game& game, LevelData::Object const& object)
    : game(game)
    , player(ParseSoundScape(scriptOf(object)))
    , position(object.getFloat(LevelData::PropertyKey::X, 0), object.getFloat(LevelData::PropertyKey::Y, 0))
    , triggerLink(object.getInt(LevelData::PropertyKey::Trigger, 0))
    , followedLink(object.getInt(LevelData::PropertyKey::Owner, 0)) {}

void SoundScapePlaybackActor::link(ActorIdMap const& byId) {
    if (Actor* t = triggerLink ? findLinked(byId, triggerLink) : nullptr)
        trigger = t->getTrigger();
    if (followedLink)
        followed = findLinked(byId, followedLink);
}

Vector2 SoundScapePlaybackActor::sourcePosition() {
    Body* body = followed ? followed->getBody() : nullptr;
    return body ? body->getPosition() : position;
}

float SoundScapePlaybackActor::think() {
    if (!started) {
        if (trigger && !game.evaluator.eval(trigger))
            return 0;
        started = true;
    }
    bool done = player.update(game.timer.time, sourcePosition());
    // Unlike the ambient sound, an energy of exactly zero does not count as dead.
    Energy* energy = followed ? followed->getEnergy() : nullptr;
    bool dead = energy && energy->getValue() < 0;
    if (dead || done) {
        game.removeActor(this);
        return -1;
    }
    return 0;
}

void SoundScapePlaybackActor::render() {
    if (started)
        player.move(sourcePosition());
}

void SoundScapePlaybackActor::actorRemoved(Actor* removed) {
    if (removed == followed) {
        if (Body* body = removed->getBody())
            position = body->getPosition();
        followed = nullptr;
    }
    if (Trigger* t = removed->getTrigger(); t && t == trigger)
        trigger = nullptr;
}
