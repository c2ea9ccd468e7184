/*
 * Switches music tracks without overlap. play() records the wanted track in requested and starts
 * the old voice fading; update(), called repeatedly, waits for silence and then moves requested
 * into current and starts it. stop() cuts the voice at once and clears both.
 */
#include "game/sound/Music.h"

#include "Common/audio/AudioSubmix.h"
#include "Common/audio/SoundBank.h"

namespace {

constexpr float fadeOutRate = 60.0f; // dB per second
constexpr float riseRate = 2000.0f;  // dB per second: up to level in about 0.03 s

} // namespace

void Music::play(MusicTrack track) {
    if (track.sound == MusicTrack::none || track.sound == requested.track.sound) {
        // Asking again for the track that is already playing only sets its volume and does not
        // restart it.
        if (track.sound != MusicTrack::none && track.sound == current.track.sound && submix)
            submix->setSoundGain(current.voice, {LinearToGain(track.volume), true, 0.0f});
        return;
    }
    uint32_t bufferID = submix && submix->bank ? submix->bank->lookup(track.sound) : SoundBank::notFound;
    requested = {track, bufferID, {}};
    if (current.track.sound != track.sound && submix)
        submix->setSoundGain(current.voice, {GainParameter::silence, true, fadeOutRate});
}

void Music::stop() {
    if (submix)
        submix->removeSound(current.voice);
    current = {};
    requested = {};
}

void Music::update() {
    if (requested.track.sound == current.track.sound || !submix)
        return;
    // The old voice is still fading; at 60 dB per second a drop of 60 dB takes one second.
    if (submix->getSoundGain(current.voice) > GainParameter::silence)
        return;
    submix->removeSound(current.voice);
    current = requested;
    SoundParameters parameters;
    // Starts from silence and rises quickly to the track's level, which avoids a hard edge at the
    // start.
    parameters.gain = {GainParameter::silence, LinearToGain(current.track.volume), riseRate};
    current.voice = submix->playSound(current.bufferID, parameters, {uint8_t(current.track.loop ? 1 : 0), 0, 0});
}
