#pragma once

#include "Common/platform/AudioSource.h"
#include "Common/platform/SampleRate.h"

#include <cstdint>
#include <vector>

// Stands in for the audio device when the frame clock runs steady: the main
// thread takes from the source exactly as much sound as the clock has moved
// on, and drops it unheard. A sound then ends at the same frame on every run,
// where a device would end it at its own pace, and what waits on a sound's end
// (a brain's next mutter, a one-shot ambience) happens at that frame too.
// It never runs beside an open device: the source has one reader at a time.
class SteadyAudioOutput {
public:
    // Null: nothing is taken.
    AudioSource* source = nullptr;
    uint64_t sampleRate = SampleRate;

    // Main thread, once a frame, with the frame clock's seconds since start.
    void advanceTo(double now);
    uint64_t framesTaken() const { return taken; }

private:
    // As large as the buffers a device asks for.
    static constexpr uint64_t pieceFrames = 1024;

    uint64_t taken = 0;
    std::vector<float> piece;
};
