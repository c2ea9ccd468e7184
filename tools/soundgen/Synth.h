#pragma once

#include "Common/platform/SampleRate.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// Small building blocks for synthesising sounds: a seeded noise source,
// filters, envelopes and the folding of loops. Everything is deterministic.
namespace synth {

constexpr float rate = float(SampleRate);
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

struct Noise {
    uint32_t state;

    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {
        if (state == 0)
            state = 1;
    }
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float white() { return float(next()) * (2.0f / 4294967296.0f) - 1.0f; }
    float uniform() { return float(next()) * (1.0f / 4294967296.0f); }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
};

// Transposed direct-form biquad with the usual cookbook designs.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;

    static Biquad make(int kind, float freq, float q, float gainDb = 0) {
        freq = std::fmin(std::fmax(freq, 10.0f), rate * 0.45f);
        float w = twoPi * freq / rate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
        float A = std::pow(10.0f, gainDb / 40);
        float n0, n1, n2, d0, d1, d2;
        switch (kind) {
        case 0:
            n0 = (1 - c) / 2;
            n1 = 1 - c;
            n2 = n0;
            break; // lowpass
        case 1:
            n0 = (1 + c) / 2;
            n1 = -(1 + c);
            n2 = n0;
            break; // highpass
        case 2:
            n0 = alpha;
            n1 = 0;
            n2 = -alpha;
            break; // bandpass, 0 dB peak
        default:
            n0 = 1 + alpha * A;
            n1 = -2 * c;
            n2 = 1 - alpha * A;
            break; // peaking
        }
        if (kind == 3) {
            d0 = 1 + alpha / A;
            d1 = -2 * c;
            d2 = 1 - alpha / A;
        } else {
            d0 = 1 + alpha;
            d1 = -2 * c;
            d2 = 1 - alpha;
        }
        Biquad b;
        b.b0 = n0 / d0;
        b.b1 = n1 / d0;
        b.b2 = n2 / d0;
        b.a1 = d1 / d0;
        b.a2 = d2 / d0;
        return b;
    }
    static Biquad lowpass(float f, float q = 0.707f) { return make(0, f, q); }
    static Biquad highpass(float f, float q = 0.707f) { return make(1, f, q); }
    static Biquad bandpass(float f, float q) { return make(2, f, q); }
    static Biquad peak(float f, float q, float db) { return make(3, f, q, db); }

    // Keeps the state, so a swept filter can be redesigned every few samples.
    void retune(Biquad const& o) {
        b0 = o.b0;
        b1 = o.b1;
        b2 = o.b2;
        a1 = o.a1;
        a2 = o.a2;
    }
    float run(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

struct OnePole {
    float a = 0, z = 0;
    explicit OnePole(float cutoff = 1000) { set(cutoff); }
    void set(float cutoff) { a = 1.0f - std::exp(-twoPi * cutoff / rate); }
    float run(float x) { return z += a * (x - z); }
};

// A value that wanders smoothly between random targets, for pitch contours and gusts.
struct Drift {
    Noise noise;
    float value, target, step, speed;
    int left = 0;
    Drift(uint32_t seed, float speedHz) : noise(seed), value(0), target(0), step(0), speed(speedHz) {}
    float next() {
        if (left <= 0) {
            target = noise.white();
            left = int(rate / speed);
            step = (target - value) / float(left);
        }
        --left;
        value += step;
        return value;
    }
};

inline float decay(float t, float seconds) { return std::exp(-t / seconds); }
inline float attackDecay(float t, float attack, float seconds) {
    return t < attack ? t / attack : std::exp(-(t - attack) / seconds);
}
inline float saw(float phase) { return 2.0f * (phase - std::floor(phase)) - 1.0f; }
inline float square(float phase) { return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f; }
inline float triangle(float phase) { return 1.0f - 4.0f * std::fabs(phase - std::floor(phase) - 0.5f); }
inline float sine(float phase) { return std::sin(twoPi * phase); }
inline uint64_t at(float seconds) { return uint64_t(seconds * rate); }
inline float noteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }
// A frequency near hz that fits a whole number of cycles into a loop.
inline float loopHz(float hz, uint64_t frames) {
    float seconds = float(frames) / rate;
    return std::fmax(1.0f, std::round(hz * seconds)) / seconds;
}

// Folds the part past `frames` back over the start, so that the sound loops
// without a seam. `samples` holds frames + overlap frames on entry.
void foldLoop(std::vector<float>& samples, int channels, uint64_t frames);

} // namespace synth
