#pragma once

#include "Common/audio/AudioLimiter.h"
#include "Common/audio/AudioSubmix.h"
#include "Common/platform/AudioSource.h"

#include <atomic>

class AudioTap;

// The root of the mixer tree ("master") with its three children, mixed in
// this order: "ui" (menu sounds), "music" and "game" (everything the world
// plays). The audio output pulls one buffer at a time through refill(), on
// the audio thread (AudioMixerRefill.cpp).
class AudioMixer : public AudioSubmix, public AudioSource {
public:
    AudioLimiter limiter;
    std::atomic<AudioTap*> tap{nullptr}; // fed on the audio thread while a capture runs
    AudioSubmix music{"music"};
    AudioSubmix ui{"ui"};
    AudioSubmix game{"game"};

    AudioMixer() : AudioSubmix("master") {}

    // Main thread, once, after the bank is open and before the output opens:
    // names, bank, voice counts, limiter, children and the mute option.
    void wire(SoundBank* soundBank, bool mute);

    // Audio thread: writes frameCount interleaved stereo frames scaled to ±1.
    void refill(float* out, uint64_t frameCount) override;
};
