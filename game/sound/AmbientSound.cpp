#include "game/sound/AmbientSound.h"

#include "game/sound/PositionalSound.h"
#include "game/sound/SoundScape.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

namespace {

std::string_view soundName(LevelData::Object const& object) {
    const LevelData::Property* p = object.find(LevelData::PropertyKey::Sound);
    return p ? p->value : std::string_view{};
}

} // namespace

AmbientSound::AmbientSound(Game& game, LevelData::Object const& object)
    : game(game)
    , sound(FindSoundScapeSound(soundName(object)))
    , loop(object.getBool(LevelData::PropertyKey::Loop, false))
    , position(object.getFloat(LevelData::PropertyKey::X, 0), object.getFloat(LevelData::PropertyKey::Y, 0))
    , triggerLink(object.getInt(LevelData::PropertyKey::Trigger, 0))
    , followedLink(object.getInt(LevelData::PropertyKey::Owner, 0)) {}

AmbientSound::~AmbientSound() {
    handle.stop();
}

void AmbientSound::link(ActorIdMap const& byId) {
    if (Actor* t = triggerLink ? findLinked(byId, triggerLink) : nullptr)
        trigger = t->getTrigger();
    if (followedLink)
        followed = findLinked(byId, followedLink);
}

Vector2 AmbientSound::sourcePosition() {
    Body* body = followed ? followed->getBody() : nullptr;
    return body ? body->getPosition() : position;
}

float AmbientSound::think() {
    if (sound == -1)
        return -1;
    if (started) {
        if (handle.playing()) {
            Energy* energy = followed ? followed->getEnergy() : nullptr;
            if (!energy || energy->getValue() > 0)
                return 0;
            handle.stop();
        }
        game.removeActor(this);
        return -1;
    }
    if (trigger && !game.evaluator.eval(trigger))
        return 0;
    uint32_t id = uint32_t(sound);
    handle = StartSound(SoundSet{&id, 1}, loop, sourcePosition(), 1.0f);
    // A loop that found no free voice tries again; a one-shot does not.
    if (handle.playing() || !loop)
        started = true;
    return 0;
}

void AmbientSound::render() {
    if (started)
        MoveSound(handle, sourcePosition(), 1.0f);
}

void AmbientSound::destroy() {
    handle.stop();
}

void AmbientSound::actorRemoved(Actor* removed) {
    if (removed == followed) {
        if (Body* body = removed->getBody())
            position = body->getPosition();
        followed = nullptr;
    }
    if (Trigger* t = removed->getTrigger(); t && t == trigger)
        trigger = nullptr;
}
