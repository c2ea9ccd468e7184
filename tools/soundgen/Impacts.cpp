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
        // By six decay lengths the tone is too faint to matter, so the rest of the take is
        // skipped.
        if (t > 6 * length)
            break;
        // With from = 200 and to = 60 the pitch starts at 200 Hz and settles near 60; a smaller
        // fall gets there sooner.
        phase += (to + (from - to) * decay(t, fall)) / rate;
        k.add(at + i, level * sine(phase) * attackDecay(t, 0.002f, length));
    }
}

// Filtered noise with an attack and an exponential decay.
void burst(Take& k, uint64_t at, Biquad filter, float attack, float length, float level) {
    // The filter is taken by value, so each burst works on its own copy and leaves the caller's
    // filter as it was.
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
        // Each partial is detuned by up to 2 percent, so two rings with the same base still
        // differ.
        float f = base * ratios[p] * k.noise.range(0.98f, 1.02f);
        // A partial close to half the sample rate or above it would fold back as a false lower
        // tone, so it is left out. At a rate of 44100 the limit is 19845 Hz, and a base of 2400
        // loses its fifth partial.
        if (f > rate * 0.45f)
            continue;
        // Higher partials are weaker and die sooner: the fifth has a fifth of the level and under
        // a third of the length. The random starting phase keeps them from all peaking together at
        // the strike.
        float a = level / float(p + 1), len = length / (1 + 0.6f * p), phase = k.noise.uniform();
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 6 * len; ++i) {
            phase += f / rate;
            k.add(at + i, a * sine(phase) * attackDecay(k.time(i), 0.0005f, len));
        }
    }
}

// A falling whistle with a little vibrato, as a bullet glancing off.
void whistle(Take& k, uint64_t at, float from, float to, float level) {
    // The length is what remains of the take after at, so the glide reaches its final pitch just
    // as the take ends. The start must therefore lie before the end.
    float phase = 0, length = k.seconds() - k.time(at);
    for (uint64_t i = 0; at + i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        // The glide is even in musical steps, not in hertz: from 2600 to 1430 Hz it passes about
        // 1928 Hz halfway.
        float f = from * std::pow(to / from, u) * (1 + 0.01f * sine(35 * t));
        phase += f / rate;
        k.add(at + i, level * (sine(phase) + 0.2f * sine(2 * phase)) * attackDecay(t, 0.004f, length * 0.35f));
    }
}

} // namespace

// Every take below draws its own pitches, timings and colours from the take's
// noise, so that the takes of a set are heard as different events.

void Gunshot(Take& k) {
    // The crack carries the shot, the thump gives it weight, and the report
    // rolling away over the ground (a dark tail and one echo) gives it size.
    burst(k, 0, Biquad::highpass(k.noise.range(1300, 2600)), 0.0003f, k.noise.range(0.008f, 0.016f), 1.0f);
    burst(k, 0, Biquad::lowpass(k.noise.range(1500, 2600)), 0.0008f, k.noise.range(0.05f, 0.08f), 1.3f);
    float drop = k.noise.range(120, 200);
    // The thump falls to 0.3 of its starting pitch, so a drop of 150 ends near 45 Hz.
    thump(k, 0, drop, drop * 0.3f, 0.02f, 0.05f, 0.45f);
    burst(k, at(0.015f), Biquad::lowpass(k.noise.range(600, 1000)), 0.01f, k.noise.range(0.12f, 0.18f), 0.9f);
    // The echo starts 70 to 120 ms after the crack, while the tail begun at 15 ms is still
    // sounding, so the two blend.
    burst(k, at(k.noise.range(0.07f, 0.12f)), Biquad::bandpass(k.noise.range(800, 1400), 0.8f), 0.004f, 0.06f, 0.6f);
}

void Ricochet(Take& k) {
    burst(k, 0, Biquad::highpass(2000), 0.0002f, 0.006f, 0.8f);
    // Variants are 500 Hz apart: variant 2 starts at 3600 Hz and falls to 1980.
    float from = 2600 + 500 * float(k.variant);
    whistle(k, uint64_t(0.01f * rate), from, from * 0.55f, 0.7f);
}

void MetalHit(Take& k) {
    burst(k, 0, Biquad::bandpass(3500, 1.0f), 0.0002f, 0.008f, 1.0f);
    ring(k, 0, 420 + 130 * float(k.variant), 0.09f, 0.6f);
}

void MetalHitRic(Take& k) {
    // The plain hit is mixed in first and the whistle joins 30 ms later, so a change to MetalHit
    // is heard here too.
    MetalHit(k);
    float from = 3000 + 400 * float(k.variant);
    whistle(k, uint64_t(0.03f * rate), from, from * 0.6f, 0.45f);
}

void FleshHit(Take& k) {
    bool acid = k.row.name.starts_with("Acid");
    burst(k, 0, Biquad::lowpass(k.noise.range(700, 1500)), 0.001f, k.noise.range(0.025f, 0.045f), 1.0f);
    float drop = k.noise.range(130, 240);
    thump(k, 0, drop, drop * k.noise.range(0.25f, 0.45f), 0.03f, k.noise.range(0.035f, 0.06f), 0.8f);
    // A second, smaller give of the body.
    burst(k, at(k.noise.range(0.03f, 0.08f)), Biquad::bandpass(k.noise.range(300, 700), 2.0f), 0.002f, 0.03f, 0.6f);
    // The sizzle is mixed over the finished hit, and its noise is drawn last, so the test does not
    // disturb the draws above.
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
        // The level moves between 0 and 1. The inner sine pushes the phase back and forth, so the
        // bubbles come unevenly instead of as a steady flutter.
        float bubbles = 0.5f + 0.5f * sine(40 * t + 3 * sine(7 * t));
        k.add(i, band.run(k.noise.white()) * bubbles * attackDecay(t, 0.01f, 0.08f));
    }
    float drop = k.noise.range(220, 380);
    thump(k, 0, drop, drop * 0.4f, 0.02f, 0.03f, 0.3f);
}

void Gibs(Take& k) {
    bool big = k.row.name.starts_with("GibBig");
    int squelches = big ? 6 : 4;
    float drop = big ? k.noise.range(90, 150) : k.noise.range(130, 210);
    thump(k, 0, drop, drop * k.noise.range(0.3f, 0.45f), 0.04f, big ? 0.12f : 0.07f, 0.9f);
    for (int s = 0; s < squelches; ++s) {
        // Squelches start in the first half of the take, which leaves room for them to die away.
        // The local at hides the helper of that name in this block, so the seconds are converted
        // by hand.
        uint64_t at = uint64_t(k.noise.range(0.0f, k.seconds() * 0.5f) * rate);
        float f = k.noise.range(300, 900), length = k.noise.range(0.03f, 0.08f);
        Biquad band = Biquad::bandpass(f, 4.0f);
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 6 * length; ++i) {
            // The band slides from f to half of f over the squelch's six lengths. Frame 0 passes
            // the test too, so the glide starts exactly at f.
            if (i % 32 == 0)
                band.retune(Biquad::bandpass(f * (1 - 0.5f * k.time(i) / (6 * length)), 4.0f));
            k.add(at + i, 1.6f * band.run(k.noise.white()) * attackDecay(k.time(i), 0.003f, length));
        }
    }
}

void GrenadeHitGround(Take& k) {
    // The landing, then sometimes a smaller bounce.
    float drop = k.noise.range(170, 320);
    thump(k, 0, drop, drop * 0.6f, 0.01f, k.noise.range(0.025f, 0.04f), 1.0f);
    burst(k, 0, Biquad::lowpass(k.noise.range(900, 1800)), 0.0005f, 0.03f, 0.7f);
    ring(k, 0, k.noise.range(1500, 2400), 0.02f, 0.15f);
    // About six takes in ten get the bounce, which is a little higher, shorter and quieter than
    // the landing.
    if (k.noise.uniform() < 0.6f) {
        uint64_t bounce = at(k.noise.range(0.06f, 0.12f));
        thump(k, bounce, drop * 1.1f, drop * 0.7f, 0.01f, 0.015f, 0.4f);
        ring(k, bounce, k.noise.range(1500, 2400), 0.015f, 0.08f);
    }
}

void Splash(Take& k) {
    bool wade = k.row.name.starts_with("Wade");
    float length = k.seconds();
    Biquad band = Biquad::bandpass(3000, 0.8f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        if (i % 32 == 0)
            band.retune(Biquad::bandpass(3000 - 2200 * u, 0.8f));
        // fmin holds the sine at its end point once u passes 1 / 1.3, about 0.77. Without it the
        // sine would go negative and the noise would swell up again; as it is, the wade ends in
        // silence.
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
            // The chirp rises steadily: three times f after one len, and nine times f at the cut
            // after four, by when it is very faint.
            phase += f * (1 + 2 * k.time(i) / len) / rate;
            k.add(at + i, 0.3f * sine(phase) * attackDecay(k.time(i), 0.002f, len));
        }
    }
    if (!wade) {
        float drop = k.noise.range(110, 200);
        thump(k, 0, drop, drop * 0.4f, 0.03f, 0.06f, 0.5f);
    }
}

void Whoosh(Take& k) {
    float length = k.seconds();
    Biquad band = Biquad::bandpass(500, 1.5f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float u = k.time(i) / length;
        // The band rises to its peak halfway and falls back: variant 2 goes from 700 to 2300 Hz
        // and down again, in step with the loudness below.
        if (i % 32 == 0)
            band.retune(
                Biquad::bandpass(400 + 1600 * std::sin(std::numbers::pi_v<float> * u) + 150 * float(k.variant), 1.5f));
        k.add(i, band.run(k.noise.white()) * std::pow(std::sin(std::numbers::pi_v<float> * u), 2.0f));
    }
}

void Footstep(Take& k) {
    // Heel then toe on grass and earth; no two steps tread alike.
    float tone = k.noise.range(1100, 2200);
    burst(k, 0, Biquad::lowpass(tone), 0.002f, k.noise.range(0.012f, 0.024f), 1.0f);
    float drop = k.noise.range(75, 150);
    thump(k, 0, drop, drop * 0.55f, 0.02f, k.noise.range(0.02f, 0.04f), k.noise.range(0.3f, 0.6f));
    uint64_t toe = at(k.noise.range(0.035f, 0.075f));
    // The toe reuses the heel's tone, raised by 10 to 70 percent, so the two sound like one shoe
    // with the toe lighter and brighter.
    burst(k, toe, Biquad::lowpass(tone * k.noise.range(1.1f, 1.7f)), 0.002f, 0.012f, k.noise.range(0.4f, 0.8f));
    // A few crackles of dry grass.
    for (int c = 0, crackles = 3 + int(k.noise.next() % 4); c < crackles; ++c) {
        // Crackles fall within the first 90 ms, around the heel and toe, so they belong to the
        // step.
        uint64_t at = uint64_t(k.noise.range(0.0f, 0.09f) * rate);
        burst(k, at, Biquad::bandpass(k.noise.range(3000, 6000), 2.0f), 0.0002f, 0.003f, 0.3f);
    }
}

void EmptyClick(Take& k) {
    burst(k, 0, Biquad::bandpass(2500, 2.0f), 0.0002f, 0.004f, 1.0f);
    // The ring comes 12 ms after the first click, so the two are heard as separate parts of the
    // mechanism.
    ring(k, uint64_t(0.012f * rate), 2100 + 200 * float(k.variant), 0.012f, 0.3f);
}
