/*
 * Drives one placed sound from think(): wait for the trigger, start, then watch the voice until it
 * ends or the followed actor dies. The started flag separates waiting from watching, and render()
 * moves the voice along with its source.
 */
#include "game/sound/AmbientSound.h"

#include "game/sound/PositionalSound.h"
#include "game/sound/SoundScape.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

namespace {

std::string_view soundName(LevelData::Object const& object) {
    LevelData::Property const* p = object.find(LevelData::PropertyKey::Sound);
    return p ? p->value : std::string_view{};
}

} // namespace

AmbientSound::AmbientSound(Game& game, LevelData::Object const& object)
    : PlacedSound(object),
      game(game),
      sound(FindSoundScapeSound(soundName(object))),
      loop(object.getBool(LevelData::PropertyKey::Loop, false)) {}

AmbientSound::~AmbientSound() { handle.stop(); }

float AmbientSound::think() {
    if (sound == -1)
        return -1;
    if (started) {
        if (handle.playing()) {
            // Without a followed actor, or with one that has no Energy, only the end of the voice
            // finishes this sound.
            Energy* energy = followed ? followed->getEnergy() : nullptr;
            if (!energy || energy->isAlive())
                return 0;
            handle.stop();
        }
        game.removeActor(this);
        return -1;
    }
    if (trigger && !game.evaluator->eval(trigger))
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

void AmbientSound::destroy() { handle.stop(); }
