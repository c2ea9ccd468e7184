// Menu feedback, pickups, chimes and pads: clean tones with short envelopes.
#include "tools/soundgen/Recipes.h"

using namespace synth;

namespace {

// A plucked or struck note: a few harmonics decaying at different speeds.
void note(Take& k, uint64_t at, float midi, float length, float level, float brightness, float pan = 0) {
    // Phase counts cycles rather than radians, so each frame adds f / rate and a whole number is
    // one full wave.
    float f = noteHz(midi), phase = 0;
    // Pan only turns down the far side: 0.5 halves the left and leaves the right at full level,
    // while 0 leaves both alone.
    float left = level * (1 - std::fmax(pan, 0.0f)), right = level * (1 + std::fmin(pan, 0.0f));
    // A note ends at its own length or at the end of the take, whichever comes first, so one
    // placed late is cut short.
    for (uint64_t i = 0; at + i < k.frames && k.time(i) < length; ++i) {
        phase += f / rate;
        float t = k.time(i);
        // The overtones reuse the fundamental's phase and so stay locked to it. They fade over 0.3
        // and 0.15 of the length, leaving a plain sine at the end.
        float x = sine(phase) + brightness * (0.5f * sine(2 * phase) * decay(t, length * 0.3f) +
                                              0.25f * sine(3 * phase) * decay(t, length * 0.15f));
        // The last factor falls to zero over the final 10 ms, so the note ends without a click
        // whatever the decay has left.
        float env = attackDecay(t, 0.003f, length * 0.35f) * std::fmin(1.0f, (length - t) / 0.01f);
        k.add(at + i, x * env * left, x * env * right);
    }
}

} // namespace

void MenuBlip(Take& k) {
    // A soft rising blip, slightly wider on the right than the left.
    float phaseL = 0, phaseR = 0, length = k.seconds();
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // The pitch climbs from 1180 to 1440 Hz in 30 ms, then holds; at 15 ms it is 1310 Hz.
        float f = 1180 + 260 * std::fmin(1.0f, t / 0.03f);
        phaseL += f / rate;
        phaseR += f * 1.004f / rate;
        float env = attackDecay(t, 0.004f, length * 0.25f);
        k.add(i, sine(phaseL) * env, sine(phaseR) * env);
    }
}

void MenuClick(Take& k) {
    Biquad band = Biquad::bandpass(2200, 1.5f);
    float phase = 0;
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        phase += 1700 / rate;
        k.add(i, (band.run(k.noise.white()) * decay(t, 0.003f) + 0.6f * sine(phase) * decay(t, 0.008f)));
    }
}

void Pickup(Take& k) {
    std::string_view name = k.row.name;
    float v = float(k.variant);
    if (name.starts_with("PickupAmmo")) {
        // Magazines clicking into a pouch.
        Biquad click = Biquad::bandpass(k.noise.range(2300, 3600), 3.0f);
        float when = 0;
        // The gap is drawn after each click, the third included, so the closing note starts 0.18
        // to 0.33 s into the take.
        for (int c = 0; c < 3; ++c, when += k.noise.range(0.05f, 0.1f)) {
            for (uint64_t i = 0; i < at(0.04f); ++i)
                k.add(at(when) + i, 1.5f * click.run(k.noise.white()) * decay(k.time(i), 0.006f));
        }
        note(k, at(when + 0.03f), 74 + 3 * v, 0.15f, 0.4f, 0.5f);
    } else if (name.starts_with("PickupMoney")) {
        note(k, 0, 83 + v, 0.12f, 0.7f, 1.0f);
        // Starts five semitones higher and 50 ms before the first note ends, so the two overlap.
        note(k, at(0.07f), 88 + v, 0.4f, 0.8f, 1.0f);
    } else if (name == "PickupHint") {
        note(k, 0, 72, 0.5f, 0.5f, 0.3f);
        note(k, at(0.12f), 76, 0.5f, 0.5f, 0.3f);
        note(k, at(0.24f), 79, 0.45f, 0.5f, 0.3f);
    } else if (name == "PickupPortable") {
        for (int s = 0; s < 4; ++s)
            note(k, at(0.08f * float(s)), 67 + 5 * float(s), 0.15f, 0.5f, 0.8f);
    } else if (name == "PickupRankBoost") {
        float const fanfare[] = {60, 64, 67, 72, 72};
        float const when[] = {0, 0.12f, 0.24f, 0.36f, 0.48f};
        // The last step repeats 72 but holds it, and the separate 76 below sounds with it as a
        // closing third.
        for (int s = 0; s < 5; ++s)
            note(k, at(when[s]), fanfare[s], s == 4 ? 0.7f : 0.15f, 0.5f, 1.2f);
        note(k, at(0.48f), 76, 0.7f, 0.35f, 1.2f);
    } else {
        // Time running faster sweeps up; slower sweeps down like a tape stopping.
        bool fast = name == "PickupTimeFast";
        float phase = 0, length = k.seconds();
        for (uint64_t i = 0; i < k.frames; ++i) {
            float u = k.time(i) / length;
            // Both sweeps span three octaves, 300 to 2400 Hz or 1200 down to 150 Hz. Halfway they
            // pass about 849 and 424 Hz.
            float f = fast ? 300 * std::exp2(3 * u) : 1200 * std::exp2(-3 * u);
            phase += f * (1 + 0.05f * sine(30 * k.time(i))) / rate;
            k.add(i, (0.6f * triangle(phase) + 0.3f * sine(2 * phase)) * std::sin(std::numbers::pi_v<float> * u));
        }
    }
}

void Chime(Take& k) {
    // Variant 1 plays 76 and 80 as written; each further variant moves both up a whole tone.
    float lift = float(k.variant - 1) * 2;
    note(k, 0, 76 + lift, 0.6f, 0.6f, 0.6f);
    note(k, at(0.12f), 80 + lift, 0.75f, 0.6f, 0.6f);
}

void Pad(Take& k) {
    // Slow swell of a chord; the ids without a name get a soft, short one.
    bool finale = k.row.name == "Finale01";
    float length = k.seconds();
    float const chord[] = {0, 7, 12, 16, 19};
    float root = finale ? 50 : 48 + float(k.variant % 12);
    for (int c = 0; c < 5; ++c) {
        for (int detune = -1; detune <= 1; detune += 2) {
            // Each chord note has two voices 0.2% either side of its pitch, which beat slowly.
            // Random start phases keep the ten voices from lining up.
            float f = noteHz(root + chord[c]) * (1 + 0.002f * float(detune)), phase = k.noise.uniform();
            float pan = k.channels == 2 ? 0.5f * float(detune) : 0.0f;
            for (uint64_t i = 0; i < k.frames; ++i) {
                phase += f / rate;
                float u = k.time(i) / length;
                // u stays below 1, so the sine is not negative and the fractional power is
                // defined.
                float env = std::pow(std::sin(std::numbers::pi_v<float> * u), 1.5f);
                float x = (0.7f * sine(phase) + 0.3f * saw(phase) * 0.3f) * env / float(c + 1);
                k.add(i, x * (1 - std::fmax(pan, 0.0f)), x * (1 + std::fmin(pan, 0.0f)));
            }
        }
    }
}
