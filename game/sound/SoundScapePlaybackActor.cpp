/*
 * Connects a script player to the game: think() advances the script at the source's current place
 * and removes the actor at the end, while render() re-places the voices as the source or the
 * listener moves.
 */
#include "game/sound/SoundScapePlaybackActor.h"

#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

namespace {

std::string_view scriptOf(LevelData::Object const& object) {
    LevelData::Property const* p = object.find(LevelData::PropertyKey::Script);
    return p ? p->value : std::string_view{};
}

} // namespace

SoundScapePlaybackActor::SoundScapePlaybackActor(Game& game, LevelData::Object const& object)
    : PlacedSound(object),
      game(game),
      player(ParseSoundScape(scriptOf(object))) {}

float SoundScapePlaybackActor::think() {
    if (!started) {
        if (trigger && !game.evaluator->eval(trigger))
            return 0;
        // From here on the trigger is no longer evaluated, so one that turns false again does not
        // pause the script. Without a trigger the script starts on the first call.
        started = true;
    }
    bool done = player.update(game.timer.time, sourcePosition());
    // Unlike the ambient sound, an energy of exactly zero does not count as dead.
    Energy* energy = followed ? followed->getEnergy() : nullptr;
    bool dead = energy && energy->isBelowZero();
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
