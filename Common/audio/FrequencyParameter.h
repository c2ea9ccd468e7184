#pragma once

#include "Common/audio/AudioShared.h"

// A filter cutoff in Hz that ramps at a constant number of octaves per second
// and always lands inside the audible band of 20 Hz to 20 kHz.
struct FrequencyParameter {
    AudioShared<float> value;
    AudioShared<float> target;
    AudioShared<float> rate; // octaves per second

    static constexpr float lowest = 20.0f;
    static constexpr float highest = 20000.0f;

    // Audio thread. A value the main thread sets meanwhile wins over the step.
    void step(double dt);
};
