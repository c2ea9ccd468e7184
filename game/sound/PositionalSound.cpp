/*
 * Turns a request to play a set into a voice on the game submix. pick() draws a member and looks
 * up its bank index, place() derives gain and pan from the shared listener, and start() hands both
 * to the mixer. A voice keeps the placement it was started with, even when the listener moves,
 * until MoveSound() computes a new one.
 */
#include "game/sound/PositionalSound.h"

#include "Common/Random.h"
#include "Common/audio/AudioMixer.h"
#include "Common/audio/SoundBank.h"
#include "game/sound/SoundOutput.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float distanceUnit = 120.0f;
constexpr float referenceLevel = 0.7f;

Vector2 listener;

struct Placement {
    float gain; // dB
    float pan;
};

Placement place(Vector2 position, float volume) {
    float dx = (position.x - listener.x) / distanceUnit;
    float dy = (position.y - listener.y) / distanceUnit;
    // The lower bound of 1 stops the level from rising any further inside one unit and avoids a
    // division by zero at the listener. At volume 1, a source 240 units to the right gives
    // distance 2, level 0.35 and pan 1; one 60 units to the right gives distance 1, level 0.7 and
    // pan 0.5.
    float distance = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    float level = volume * referenceLevel / distance;
    return {LinearToGain(level), std::clamp(dx / distance, -1.0f, 1.0f)};
}

// Draws the random member even when nothing can play, so that sound never
// changes the simulation's random sequence. Returns the bank index, or
// notFound.
uint32_t pick(SoundSet set) {
    // The modulo needs a count above zero, so both callers return early for an empty set.
    uint32_t index = Random::xorshift128() % uint32_t(set.count);
    AudioMixer* mixer = SoundMixer();
    if (!mixer || !mixer->game.bank)
        return SoundBank::notFound;
    return mixer->game.bank->lookup(set.ids[index]);
}

// Uses the mixer without a test of its own: callers come here only with an index from pick(),
// which implies a mixer with a bank.
SoundID start(uint32_t bufferID, Placement placement, bool positional, SoundFlags flags) {
    SoundParameters parameters;
    parameters.gain = {placement.gain, placement.gain, 60.0f};
    // Positional voices take later pan targets at once.
    parameters.pan = positional ? SoundParameter{placement.pan, placement.pan, 0.0f} : SoundParameter{0.0f, 0.0f, 1.0f};
    return SoundMixer()->game.playSound(bufferID, parameters, flags);
}

SoundHandle startPlaced(SoundSet set, Vector2 position, float volume, SoundFlags flags) {
    if (set.count == 0)
        return {};
    uint32_t bufferID = pick(set);
    if (bufferID == SoundBank::notFound)
        return {};
    return {start(bufferID, place(position, volume), true, flags)};
}

} // namespace

void SetSoundListener(Vector2 position) { listener = position; }

Vector2 SoundListener() { return listener; }

void PlaySound(SoundSet set, Vector2 position, float volume) { startPlaced(set, position, volume, {}); }

void PlaySound(SoundSet set, float volume) {
    if (set.count == 0)
        return;
    uint32_t bufferID = pick(set);
    if (bufferID == SoundBank::notFound)
        return;
    start(bufferID, {LinearToGain(volume * referenceLevel), 0.0f}, false, {});
}

SoundHandle StartSound(SoundSet set, bool loop, Vector2 position, float volume) {
    return startPlaced(set, position, volume, {uint8_t(loop ? 1 : 0), 0, 0});
}

SoundHandle StartSound(SoundSet set, Vector2 position, float volume, SoundFlags flags) {
    return startPlaced(set, position, volume, flags);
}

void MoveSound(SoundHandle handle, Vector2 position, float volume) {
    // A playing handle also implies that SoundMixer() is not null, which the code below relies on.
    if (!handle.playing())
        return;
    Placement placement = place(position, volume);
    AudioSubmix& game = SoundMixer()->game;
    game.setSoundGain(handle.id, {placement.gain, true, 0.0f});
    game.setSoundParameter(handle.id, SoundParameterType::Pan, {placement.pan, true});
}
