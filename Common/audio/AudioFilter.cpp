/*
 * Filters audio blocks in place through two second-order sections in series, whose different
 * dampings together make the fourth-order response. begin decides from the cutoff whether a block
 * is skipped, filtered or faded; process then computes the coefficients once per block and blends
 * dry and filtered sound frame by frame.
 */
#include "Common/audio/AudioFilter.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float damping1 = 1.847759f;
constexpr float damping2 = 0.765367f;

struct Section {
    float k, a1, a2, a3;

    Section(float g, float damping) : k(damping) {
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    // s holds the section's two integrator memories, which must carry over from one block to the
    // next.
    float run(float u, float* s, bool highpass) const {
        float e = u - s[1];
        float band = a1 * s[0] + a2 * e;
        float low = s[1] + a2 * s[0] + a3 * e;
        s[0] = 2.0f * band - s[0];
        s[1] = 2.0f * low - s[1];
        return highpass ? u - k * band - low : low;
    }
};

float warpedCutoff(float cutoff, float sampleRate) {
    // Stays just under half the sample rate, where the tangent runs to infinity; a NaN cutoff ends
    // up here too.
    float ceiling = 0.49f * sampleRate;
    float fc = std::isnan(cutoff) ? ceiling : std::fmin(cutoff, ceiling);
    return std::tan(std::numbers::pi_v<float> * fc / sampleRate);
}

} // namespace

bool AudioFilter::begin(float& from, float& to) {
    from = bypass;
    bool off = type == Lowpass ? cutoff >= 20000.0f : cutoff <= 20.0f;
    to = off ? 1.0f : 0.0f;
    bypass = to;
    if (from == 1.0f && to == 1.0f)
        return false;
    // What the sections remember from before the bypass no longer fits the signal, so engaging
    // starts from silence.
    if (from == 1.0f && to == 0.0f) {
        for (float& s : state)
            s = 0.0f;
    }
    return true;
}

void AudioFilter::process1(float* samples, uint64_t count, float sampleRate) { process(samples, count, 1, sampleRate); }

void AudioFilter::process2(float* frames, uint64_t frameCount, float sampleRate) {
    process(frames, frameCount, 2, sampleRate);
}

void AudioFilter::process(float* frames, uint64_t frameCount, int channels, float sampleRate) {
    float from, to;
    if (!begin(from, to))
        return;
    float g = warpedCutoff(cutoff, sampleRate);
    Section first(g, damping1), second(g, damping2);
    bool highpass = type == Highpass;
    for (uint64_t i = 0; i < frameCount; ++i) {
        // Counting from i + 1 lands the last frame on the share the next block starts from: four
        // frames from 1 to 0 give 0.75, 0.5, 0.25, 0.
        float t = from + float(i + 1) * (to - from) / float(frameCount);
        for (int channel = 0; channel < channels; ++channel) {
            float* s = state + 4 * channel;
            float& sample = frames[uint64_t(channels) * i + uint64_t(channel)];
            float x = sample;
            float y = second.run(first.run(x, s, highpass), s + 2, highpass);
            sample = y + t * (x - y);
        }
    }
}
