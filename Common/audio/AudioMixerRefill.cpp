#include "Common/audio/AudioMixer.h"

#include "Common/audio/AudioTap.h"

#include <algorithm>

// Audio thread only.

void AudioMixer::refill(float* out, uint64_t frameCount) {
    if (paused) {
        // A paused root is skipped like a paused child: nothing advances.
        prepare(frameCount);
        std::fill(mixed.begin(), mixed.end(), 0.0f);
    } else {
        mix(frameCount);
    }
    limiter.process2(mixed.data(), frameCount);
    if (AudioTap* capture = tap.load(std::memory_order_acquire))
        capture->push(mixed.data(), frameCount);
    constexpr float toUnit = 1.0f / 32768.0f;
    for (uint64_t k = 0; k < 2 * frameCount; ++k)
        out[k] = mixed[k] * toUnit;
}
