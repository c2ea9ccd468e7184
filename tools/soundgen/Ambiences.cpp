// Long looping beds: wind over grass, sand and snow, rain, an airfield, the
// saucers' drones, and the noises heard near a saucer. Slow changes come
// from random drifts; anything placed at a point in time wraps around the
// loop so the seam cannot be found.
#include "tools/soundgen/Recipes.h"

using namespace synth;

namespace {

// Mixes one call of two to five chirps, starting at frame at. Wind picks starts up to the loop's
// end, so a call may run past it; addWrapped carries the rest round to the beginning.
void birdCall(Take& k, uint64_t at, float base) {
    float phase = 0;
    int notes = 2 + int(k.noise.next() % 4);
    for (int note = 0; note < notes; ++note) {
        float length = k.noise.range(0.05f, 0.12f), f = base * k.noise.range(0.9f, 1.25f);
        float sweep = k.noise.range(-0.4f, 0.6f);
        for (uint64_t i = 0; i < uint64_t(length * rate); ++i) {
            float u = float(i) / (length * rate);
            // Over one note u goes from 0 to 1, so a sweep of 0.6 ends near 1.6 times f and -0.4
            // near 0.6 times f. Summing frequency into phase keeps the wave unbroken while the
            // pitch moves.
            phase += f * (1 + sweep * u) * (1 + 0.03f * sine(60 * k.time(i))) / rate;
            k.addWrapped(at + i, 0.12f * sine(phase) * std::sin(std::numbers::pi_v<float> * u));
        }
        at += uint64_t((length + k.noise.range(0.02f, 0.08f)) * rate);
    }
}

} // namespace

void Wind(Take& k) {
    std::string_view name = k.row.name;
    bool desert = name == "AtmoDesert1", snow = name == "AtmoSnow01";
    Drift gust(k.row.id, 0.3f), colour(k.row.id * 3u, 0.2f);
    Biquad band = Biquad::bandpass(500, 0.8f);
    Biquad howl = Biquad::bandpass(300, 8.0f);
    Biquad hiss = Biquad::highpass(desert ? 2500 : 5000);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float g = 0.55f + 0.45f * gust.next(), c = colour.next();
        // Both drifts step in each frame, outside this test, so their speed does not depend on how
        // often the filters are retuned. The centres move slowly enough that new coefficients
        // every 64 frames will do.
        if (i % 64 == 0) {
            band.retune(Biquad::bandpass((desert ? 350 : snow ? 700 : 500) * (1 + 0.5f * c), 0.8f));
            howl.retune(Biquad::bandpass(260 + 120 * c, 8.0f));
        }
        float n = k.noise.white();
        float x = band.run(n) * g;
        // Squaring g makes the howl swell in gusts: at g = 0.5 the main band halves but the howl
        // drops to a quarter.
        if (snow)
            x += 1.5f * howl.run(n) * g * g + 0.25f * hiss.run(n);
        if (desert)
            x += 0.3f * hiss.run(n) * g * g; // blown sand
        k.add(i, x);
    }
    if (!desert && !snow) {
        // Birds over the grass, now and then.
        int calls = int(k.seconds() / 2.5f);
        // One call per full 2.5 seconds, so a 20 second loop gets 8 and one under 2.5 seconds gets
        // none.
        for (int b = 0; b < calls; ++b)
            birdCall(k, uint64_t(k.noise.range(0.0f, float(k.row.frames))), k.noise.range(2500, 4200));
    }
}

void Rain(Take& k) {
    Biquad body = Biquad::bandpass(2500, 0.5f);
    Biquad low = Biquad::lowpass(400);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float n = k.noise.white();
        k.add(i, body.run(n) * 0.8f + 0.5f * low.run(n));
    }
    // Single drops landing close by.
    int drops = int(k.seconds() * 25);
    for (int d = 0; d < drops; ++d) {
        uint64_t at = uint64_t(k.noise.range(0.0f, float(k.row.frames)));
        float f = k.noise.range(1500, 5000), phase = 0, level = k.noise.range(0.05f, 0.25f);
        // A drop lasts 15 ms, five times its 3 ms decay, so little is left to cut off at the end.
        for (uint64_t i = 0; i < uint64_t(0.015f * rate); ++i) {
            phase += f * (1 - 2 * k.time(i)) / rate;
            k.addWrapped(at + i, level * sine(phase) * decay(k.time(i), 0.003f));
        }
    }
}

void AirportTraffic(Take& k) {
    uint64_t n = k.row.frames;
    Biquad rumble = Biquad::lowpass(180, 0.8f);
    Drift swell(k.row.id, 0.15f);
    // Two whines about 7 Hz apart beat about seven times a second. Each is fitted to the loop on
    // its own, so both meet the seam in phase.
    float whine = loopHz(2300, n), beat = loopHz(2307, n);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), s = 0.6f + 0.4f * swell.next();
        k.add(i, 2.5f * rumble.run(k.noise.white()) * s + 0.04f * (sine(whine * t) + sine(beat * t)) * s);
    }
}

void SaucerDrone(Take& k) {
    uint64_t n = k.row.frames;
    float v = float(k.variant);
    // Each variant step is three semitones: variant 1 gives 55 Hz and variant 5 an octave more,
    // 110 Hz, before fitting to the loop.
    float base = loopHz(55 * std::exp2((v - 1) * 3 / 12), n);
    // Close partials beat slowly against each other; all fit the loop.
    float const partials[][2] = {{1, 1.0f}, {1.5f, 0.5f}, {2, 0.6f}, {3.01f, 0.25f}, {4.02f, 0.2f}, {6.0f, 0.08f}};
    float wobble = loopHz(0.2f + 0.05f * v, n);
    Biquad air = Biquad::bandpass(900 + 200 * v, 2.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), x = 0;
        // A fitted base times 1.5 or 3.01 need not complete whole cycles in the loop, so each
        // product is fitted again.
        for (auto const& p : partials)
            x += p[1] * sine(loopHz(base * p[0], n) * t);
        x *= 0.8f + 0.2f * sine(wobble * t);
        x += 0.15f * air.run(k.noise.white()) * (0.5f + 0.5f * sine(wobble * 2 * t));
        k.add(i, x);
    }
}

void SaucerNoise(Take& k) {
    float length = k.seconds(), v = float(k.variant);
    Drift wander(k.row.id, 2.0f);
    Biquad band = Biquad::bandpass(1500, 3.0f);
    Biquad dull = Biquad::lowpass(1500, 0.7f);
    float phase = 0, mod = 0;
    int kind = k.variant % 4;
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length, w = wander.next();
        // The half sine is silent at both ends, and the power below 1 fattens its flanks: at u =
        // 0.25 it gives 0.81 instead of 0.71.
        float env = std::pow(std::sin(std::numbers::pi_v<float> * u), 0.6f);
        float x = 0;
        switch (kind) {
        case 0: // a rising and falling warble
            mod += 6 / rate;
            phase += (400 + 200 * v + 250 * sine(mod)) / rate;
            x = sine(phase);
            break;
        case 1: // machinery clicking over a low whirr
            phase += (80 + 10 * v) / rate;
            x = dull.run(0.5f * saw(phase) + ((i % 2205) < 60 ? k.noise.white() : 0.0f));
            break;
        case 2: // a vent breathing out
            if (i % 64 == 0)
                band.retune(Biquad::bandpass(900 + 700 * w, 3.0f));
            x = 2.0f * band.run(k.noise.white());
            break;
        default: // beeps of a strange computer
            // floor turns the smooth drift into pitch steps 600 Hz apart: w = -1 gives 800 Hz and
            // w = 0 gives 2000 Hz. The gate below switches 12 times a second between 0.2 and full
            // level.
            phase += (800 + 600 * std::floor(4 * (0.5f + 0.5f * w))) / rate;
            x = 0.6f * square(phase) * ((int(t * 12) % 2) ? 1.0f : 0.2f);
            break;
        }
        k.add(i, x * env);
    }
}

void ChimeLoop(Take& k) {
    uint64_t n = k.row.frames;
    bool gold = k.row.name == "tuckaGold";
    // A slow shimmer of bell tones on a chord, each ringing across the seam.
    float const chord[] = {0, 4, 7, 11, 14};
    float root = gold ? 57 : 64;
    int strikes = int(float(n) / rate * 1.5f);
    for (int s = 0; s < strikes; ++s) {
        // Strikes are spaced evenly round the loop, so the gap from the last to the first equals
        // the others. A 10 second loop has 15 strikes, 0.67 seconds apart.
        uint64_t at = uint64_t(float(s) / float(strikes) * float(n));
        float f = noteHz(root + chord[k.noise.next() % 5] + 12 * float(k.noise.next() % 2));
        float phase = 0, level = k.noise.range(0.3f, 0.6f);
        for (uint64_t i = 0; i < uint64_t(3.0f * rate); ++i) {
            phase += f / rate;
            float t = k.time(i);
            k.addWrapped(at + i, level * (sine(phase) + 0.3f * sine(2.01f * phase) * decay(t, 0.4f)) *
                                     attackDecay(t, 0.003f, 0.9f));
        }
    }
}
