#pragma once

#include "Common/platform/SampleRate.h"

#include <cstdint>

// The factor a level keeps each frame so that 1 % of a step is left after
// the given milliseconds at the sample rate.
float limiterCoefficient(float ms, float sampleRate);

// The stereo peak limiter on the mixer's output, on the 16-bit sample scale.
// The two sides are limited independently. Audio thread, after configuration.
struct AudioLimiter {
    struct Config {
        float attackMs;
        float releaseMs;
        float threshold;
    };

    struct Side {
        float envelope = 0.0f;
        float attack = limiterCoefficient(2.0f, float(SampleRate));
        float release = limiterCoefficient(10.0f, float(SampleRate));
    };

    float sampleRate = float(SampleRate);
    float threshold = 32700.0f;
    Side left, right;

    void configure(Config const& config);
    void process2(float* frames, uint64_t frameCount);
};
