#pragma once

#include <atomic>
#include <cstdint>

class AudioMixer;

// The system audio output: a 44100 Hz stereo float stream of 1024-frame
// buffers whose device thread pulls every buffer from the connected mixer.
// Without a mixer it plays silence; without an audio device it consumes the
// mix unheard through SDL's dummy driver, at the same pace, and the game goes on.
class AudioBackend {
public:
    // Read once per buffer on the audio thread.
    std::atomic<AudioMixer*> mixer{nullptr};

    // Main thread. Null detaches the mixer.
    void connect(AudioMixer* mixer);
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
