#pragma once

#include "Common/audio/AudioShared.h"

// A gain in decibels that ramps linearly toward its target once per mixing
// chunk. −60 dB and below is silence.
struct GainParameter {
    AudioShared<float> value;
    AudioShared<float> target;
    AudioShared<float> rate; // dB per second

    static constexpr float silence = -60.0f;

    // Audio thread. A value the main thread sets meanwhile wins over the step.
    void step(double dt);
    float linear() const;
};

float GainToLinear(float decibels);
float LinearToGain(float level);
