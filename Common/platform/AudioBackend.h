#pragma once

#include "Common/platform/AudioSource.h"
#include "Common/platform/SampleRate.h"

#include <atomic>
#include <cstdint>

// The system audio output: a stereo float stream at SampleRate of 1024-frame
// buffers whose device thread pulls every buffer from the connected source
// (the game's mixer). Without a source it plays silence; without an audio device it consumes the
// mix unheard through SDL's dummy driver, at the same pace, and the game goes on.
class AudioBackend {
public:
    // Read once per buffer on the audio thread.
    std::atomic<AudioSource*> source{nullptr};

    // Main thread. Null detaches the source.
    void connect(AudioSource* source);
    // Main thread. Always true: a missing device only means no sound.
    bool open();
    // Main thread. No buffer is requested after it returns.
    void close();

    // Audio thread.
    void play(float* buffer, uint64_t frames);

private:
    bool openDevice();

    uint32_t device = 0;
    // Opened on SDL's dummy driver because no device could be.
    bool silentDriver = false;
};

void audioStreamCallback(float* buffer, int32_t frames, int32_t channels, void* user);
