// Shots, hits, bounces, splashes and steps: short sounds built from filtered
// noise bursts, thumps and a few ringing partials.
#include "tools/soundgen/Recipes.h"

using namespace synth;

namespace {

// A decaying sine whose pitch falls from `from` toward `to`.
void thump(Take& k, uint64_t at, float from, float to, float fall, float length, float level) {
    float phase = 0;
    for (uint64_t i = 0; at + i < k.frames; ++i) {
        float t = k.time(i);
        if (t > 6 * length)
            break;
        phase += (to + (from - to) * decay(t, fall)) / rate;
        k.add(at + i, level * sine(phase) * attackDecay(t, 0.002f, length));
    }
}

// Filtered noise with an attack and an exponential decay.
void burst(Take& k, uint64_t at, Biquad filter, float attack, float length, float level) {
    for (uint64_t i = 0; at + i < k.frames; ++i) {
        float t = k.time(i);
        if (t > 8 * length)
            break;
        k.add(at + i, level * filter.run(k.noise.white()) * attackDecay(t, attack, length));
    }
}

// Inharmonic partials of struck metal.
void ring(Take& k, uint64_t at, float base, float length, float level) {
    float const ratios[] = {1.0f, 2.32f, 4.25f, 6.63f, 9.38f};
    for (int p = 0; p < 5; ++p) {
        float f = base * ratios[p] * k.noise.range(0.98f, 1.02f);
        if (f > rate * 0.45f)
            continue;
        float a = level / float(p + 1), len = length / (1 + 0.6f * p), phase = k.noise.uniform();
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 6 * len; ++i) {
            phase += f / rate;
            k.add(at + i, a * sine(phase) * attackDecay(k.time(i), 0.0005f, len));
        }
    }
}

// A falling whistle with a little vibrato, as a bullet glancing off.
void whistle(Take& k, uint64_t at, float from, float to, float level) {
    float phase = 0, length = k.seconds() - k.time(at);
    for (uint64_t i = 0; at + i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        float f = from * std::pow(to / from, u) * (1 + 0.01f * sine(35 * t));
        phase += f / rate;
        k.add(at + i, level * (sine(phase) + 0.2f * sine(2 * phase)) * attackDecay(t, 0.004f, length * 0.35f));
    }
}

} // namespace

void Gunshot(Take& k) {
    float v = float(k.variant);
    // The crack carries the shot; the thump only gives it weight.
    burst(k, 0, Biquad::highpass(1500 + 300 * v), 0.0003f, 0.012f, 1.6f);
    burst(k, 0, Biquad::lowpass(2200 - 300 * v), 0.0008f, 0.045f + 0.008f * v, 1.3f);
    thump(k, 0, 160, 48, 0.02f, 0.05f, 0.45f);
    burst(k, uint64_t(0.02f * rate), Biquad::lowpass(700), 0.01f, 0.09f, 0.35f);
}

void Ricochet(Take& k) {
    burst(k, 0, Biquad::highpass(2000), 0.0002f, 0.006f, 0.8f);
    float from = 2600 + 500 * float(k.variant);
    whistle(k, uint64_t(0.01f * rate), from, from * 0.55f, 0.7f);
}

void MetalHit(Take& k) {
    burst(k, 0, Biquad::bandpass(3500, 1.0f), 0.0002f, 0.008f, 1.0f);
    ring(k, 0, 420 + 130 * float(k.variant), 0.09f, 0.6f);
}

void MetalHitRic(Take& k) {
    MetalHit(k);
    float from = 3000 + 400 * float(k.variant);
    whistle(k, uint64_t(0.03f * rate), from, from * 0.6f, 0.45f);
}

void FleshHit(Take& k) {
    bool acid = k.row.name.starts_with("Acid");
    burst(k, 0, Biquad::lowpass(900 + 200 * float(k.variant)), 0.001f, 0.035f, 1.0f);
    thump(k, 0, 180, 60, 0.03f, 0.05f, 0.8f);
    if (acid) {
        // The sizzle of acid eating in, bubbling as it goes.
        Biquad hiss = Biquad::highpass(3000);
        for (uint64_t i = 0; i < k.frames; ++i) {
            float t = k.time(i);
            k.add(i, 0.4f * hiss.run(k.noise.white()) * (0.6f + 0.4f * sine(23 * t)) * attackDecay(t, 0.02f, 0.12f));
        }
    }
}

void AcidSpit(Take& k) {
    Biquad band = Biquad::bandpass(1800 + 400 * float(k.variant), 1.2f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        float bubbles = 0.5f + 0.5f * sine(40 * t + 3 * sine(7 * t));
        k.add(i, band.run(k.noise.white()) * bubbles * attackDecay(t, 0.01f, 0.08f));
    }
    thump(k, 0, 300, 120, 0.02f, 0.03f, 0.3f);
}

void Gibs(Take& k) {
    bool big = k.row.name.starts_with("GibBig");
    int squelches = big ? 6 : 4;
    thump(k, 0, big ? 120 : 160, 45, 0.04f, big ? 0.12f : 0.07f, 0.9f);
    for (int s = 0; s < squelches; ++s) {
        uint64_t at = uint64_t(k.noise.range(0.0f, k.seconds() * 0.5f) * rate);
        float f = k.noise.range(300, 900), length = k.noise.range(0.03f, 0.08f);
        Biquad band = Biquad::bandpass(f, 4.0f);
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 6 * length; ++i) {
            if (i % 32 == 0)
                band.retune(Biquad::bandpass(f * (1 - 0.5f * k.time(i) / (6 * length)), 4.0f));
            k.add(at + i, 1.6f * band.run(k.noise.white()) * attackDecay(k.time(i), 0.003f, length));
        }
    }
}

void GrenadeHitGround(Take& k) {
    thump(k, 0, 240, 140, 0.01f, 0.025f + 0.003f * float(k.variant), 1.0f);
    burst(k, 0, Biquad::lowpass(1200), 0.0005f, 0.02f, 0.6f);
    ring(k, 0, 1800 + 150 * float(k.variant), 0.02f, 0.15f);
}

void Splash(Take& k) {
    bool wade = k.row.name.starts_with("Wade");
    float length = k.seconds();
    Biquad band = Biquad::bandpass(3000, 0.8f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        if (i % 32 == 0)
            band.retune(Biquad::bandpass(3000 - 2200 * u, 0.8f));
        float env = wade ? std::sin(std::numbers::pi_v<float> * std::fmin(u * 1.3f, 1.0f)) * (1 - u)
                         : attackDecay(t, 0.004f, length * 0.3f);
        k.add(i, band.run(k.noise.white()) * env);
    }
    // Bubbles: short rising chirps.
    int bubbles = wade ? 3 : 8;
    for (int b = 0; b < bubbles; ++b) {
        uint64_t at = uint64_t(k.noise.range(0.02f, length * 0.7f) * rate);
        float f = k.noise.range(400, 900), len = k.noise.range(0.015f, 0.04f), phase = 0;
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 4 * len; ++i) {
            phase += f * (1 + 2 * k.time(i) / len) / rate;
            k.add(at + i, 0.3f * sine(phase) * attackDecay(k.time(i), 0.002f, len));
        }
    }
    if (!wade)
        thump(k, 0, 150, 60, 0.03f, 0.06f, 0.5f);
}

void Whoosh(Take& k) {
    float length = k.seconds();
    Biquad band = Biquad::bandpass(500, 1.5f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float u = k.time(i) / length;
        if (i % 32 == 0)
            band.retune(
                Biquad::bandpass(400 + 1600 * std::sin(std::numbers::pi_v<float> * u) + 150 * float(k.variant), 1.5f));
        k.add(i, band.run(k.noise.white()) * std::pow(std::sin(std::numbers::pi_v<float> * u), 2.0f));
    }
}

void Footstep(Take& k) {
    // Heel then toe on grass and earth; each variant treads a little differently.
    float v = float(k.variant);
    float tone = 1400 + 110 * float(k.variant % 7);
    burst(k, 0, Biquad::lowpass(tone), 0.002f, 0.018f, 1.0f);
    thump(k, 0, 110, 60, 0.02f, 0.03f, 0.5f);
    uint64_t toe = uint64_t((0.045f + 0.004f * float(k.variant % 5)) * rate);
    burst(k, toe, Biquad::lowpass(tone * 1.4f), 0.002f, 0.012f, 0.6f);
    // A few crackles of dry grass.
    for (int c = 0; c < 4 + int(v) % 3; ++c) {
        uint64_t at = uint64_t(k.noise.range(0.0f, 0.09f) * rate);
        burst(k, at, Biquad::bandpass(k.noise.range(3000, 6000), 2.0f), 0.0002f, 0.003f, 0.3f);
    }
}

void EmptyClick(Take& k) {
    burst(k, 0, Biquad::bandpass(2500, 2.0f), 0.0002f, 0.004f, 1.0f);
    ring(k, uint64_t(0.012f * rate), 2100 + 200 * float(k.variant), 0.012f, 0.3f);
}
