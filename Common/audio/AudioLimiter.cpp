/*
 * Divides each side's samples by a smoothed peak level while that level is above the threshold;
 * the smoothing factors come from times in milliseconds.
 */
#include "Common/audio/AudioLimiter.h"

#include <cmath>
#include <initializer_list>

namespace {

float limit(float sample, AudioLimiter::Side& side, float threshold) {
    float x = std::fabs(sample) / threshold;
    // The envelope is in multiples of the threshold and moves before the division, so a peak
    // lowers its own sample: at twice the threshold with attack 0 it becomes 2 and halves the
    // sample.
    float c = side.envelope < x ? side.attack : side.release;
    side.envelope = (side.envelope - x) * c + x;
    return side.envelope > 1.0f ? sample / side.envelope : sample;
}

} // namespace

// 10 ms at 48000 Hz is 480 frames, which gives about 0.9904.
float limiterCoefficient(float ms, float sampleRate) { return std::pow(0.01f, 1.0f / (ms * 0.001f * sampleRate)); }

void AudioLimiter::configure(Config const& config) {
    float attack = limiterCoefficient(config.attackMs, sampleRate);
    float release = limiterCoefficient(config.releaseMs, sampleRate);
    for (Side* side : {&left, &right}) {
        side->attack = attack;
        side->release = release;
        side->envelope = 0.0f;
    }
    threshold = config.threshold;
}

void AudioLimiter::process2(float* frames, uint64_t frameCount) {
    for (uint64_t i = 0; i < frameCount; ++i) {
        frames[2 * i] = limit(frames[2 * i], left, threshold);
        frames[2 * i + 1] = limit(frames[2 * i + 1], right, threshold);
    }
}
