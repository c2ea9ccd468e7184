#pragma once

#include <cstdint>

// What the audio output pulls its buffers from (the game's mixer), so that
// the platform layer plays sound without knowing the engine above it.
class AudioSource {
public:
    // Audio thread: writes frameCount interleaved stereo frames scaled to ±1.
    virtual void refill(float* out, uint64_t frameCount) = 0;

protected:
    ~AudioSource() = default;
};
