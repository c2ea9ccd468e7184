#pragma once

#include "Common/platform/SampleRate.h"

#include <cstdint>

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
        float attack = 0.9491268f;  // 2 ms at SampleRate
        float release = 0.9896117f; // 10 ms at SampleRate
    };

    float sampleRate = float(SampleRate);
    float threshold = 32700.0f;
    Side left, right;

    void configure(Config const& config);
    void process2(float* frames, uint64_t frameCount);
};
