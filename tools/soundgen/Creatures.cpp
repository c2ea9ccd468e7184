// Voices: aliens, brains, sheep and crickets. Voiced sounds are a buzzing
// source shaped by a few resonances (formants) that move as the creature
// "speaks".
#include "tools/soundgen/Recipes.h"

using namespace synth;

namespace {

// Three resonances fed side by side with the same source and summed by fixed gains. Callers tune
// it before the first run; the filters carry state, so run belongs once per sample, in order.
struct Formants {
    Biquad f[3];
    float gains[3];
    void tune(float a, float b, float c, float q) {
        f[0].retune(Biquad::bandpass(a, q));
        f[1].retune(Biquad::bandpass(b, q));
        f[2].retune(Biquad::bandpass(c, q * 1.5f));
    }
    float run(float x) { return gains[0] * f[0].run(x) + gains[1] * f[1].run(x) + gains[2] * f[2].run(x); }
};

} // namespace

void AlienVoice(Take& k) {
    bool hurt = k.row.name.starts_with("AlienVoiceHurt");
    float length = k.seconds();
    // Pitch and vowel use different multiples of the id as seeds, so the two wander separately. A
    // hurt voice drifts about twice as fast as idle chatter.
    Drift pitch(k.row.id * 7u, hurt ? 9.0f : 5.0f);
    Drift vowel(k.row.id * 13u, hurt ? 6.0f : 3.0f);
    Formants formants{{}, {1.0f, 0.7f, 0.4f}};
    float base = hurt ? k.noise.range(380, 620) : k.noise.range(110, 240);
    float ring = k.noise.range(30, 80);
    // Idle chatter comes in syllables; a hurt cry is one shriek.
    int syllables = hurt ? 1 : 2 + int(k.noise.next() % 3);
    float phase = 0, ringPhase = 0;
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        float p = pitch.next(), w = vowel.next();
        float contour = hurt ? (1 + 0.6f * std::sin(std::numbers::pi_v<float> * u)) : 1.0f;
        // The contour lifts a hurt cry to 1.6 times its pitch halfway through and brings it back
        // by the end; idle chatter keeps 1 and moves by the drift alone.
        phase += base * contour * (1 + 0.25f * p) / rate;
        ringPhase += ring / rate;
        if (i % 32 == 0)
            formants.tune(500 + 300 * w, 1400 + 500 * w, 2800 - 400 * w, hurt ? 5.0f : 7.0f);
        // The ring tone swings the buzz between 0.4 and full level 30 to 80 times a second, which
        // roughens the voice. Breath noise is added after it and stays steady.
        float source = saw(phase) * (0.7f + 0.3f * sine(ringPhase)) + (hurt ? 0.25f : 0.1f) * k.noise.white();
        // The absolute sine gives one hump per syllable. With three syllables it touches zero at u
        // = 0, 1/3 and 2/3, which are the pauses between them.
        float syllable = std::fabs(std::sin(std::numbers::pi_v<float> * u * float(syllables)));
        float env = hurt ? attackDecay(t, 0.02f, length * 0.5f) : std::pow(syllable, 0.7f) * (1 - 0.3f * u);
        k.add(i, formants.run(source) * env * 3.0f);
    }
}

void BrainVoice(Take& k) {
    // A wet, warbling mutter: frequency modulation with a wandering index.
    float length = k.seconds();
    Drift index(k.row.id * 5u, 4.0f), pitch(k.row.id * 11u, 2.5f);
    // Variants 0 to 11 give 90 to 189 Hz in steps of 9, then the pitches repeat. The drift seeds
    // come from the id, so takes that share a pitch can still differ.
    float base = 90 + 9 * float(k.variant % 12), phase = 0, modPhase = 0;
    Biquad body = Biquad::lowpass(1400, 1.5f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        float f = base * (1 + 0.2f * pitch.next());
        modPhase += f * 1.5f / rate;
        phase += f / rate;
        // sine counts in cycles, so the modulation index, which is in radians, is divided by
        // twoPi: an index of 1.5 shifts the phase by at most about 0.24 of a cycle.
        float x = sine(phase + (1.5f + 1.2f * index.next()) * sine(modPhase) / twoPi);
        float gurgle = 0.75f + 0.25f * sine(11 * t + 2 * sine(3 * t));
        k.add(i, body.run(x) * gurgle * std::sin(std::numbers::pi_v<float> * u));
    }
}

void Sheep(Take& k) {
    float length = k.seconds();
    float base = 230 + 35 * float(k.variant), phase = 0;
    Formants formants{{}, {1.0f, 0.8f, 0.35f}};
    formants.tune(650 + 40 * float(k.variant), 1150, 2500, 6.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        // The bleat's tremble.
        float bleat = 1 + 0.035f * sine(7.5f * t) * std::fmin(1.0f, t * 4);
        // The tremble grows to its full 3.5 percent over the first quarter second, while the pitch
        // sags by 8 percent towards the end of the take.
        phase += base * bleat * (1 - 0.08f * u) / rate;
        // Each cycle jumps to 1 and dies away, like a throat pulse. Its mean is about 0.2, so
        // taking off 0.25 leaves the source nearly centred on zero.
        float pulse = std::exp(-(phase - std::floor(phase)) * 5) - 0.25f;
        float env = std::fmin(1.0f, t / 0.06f) * std::pow(1 - u, 0.8f) * (0.85f + 0.15f * sine(7.5f * t));
        k.add(i, formants.run(pulse + 0.03f * k.noise.white()) * env * 3.0f);
    }
}

void SheepBell(Take& k) {
    // Two or three knocks of a small bell as the sheep moves its head.
    float const ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    float base = 700 + 90 * float(k.variant);
    int strikes = 2 + k.variant % 2;
    for (int s = 0; s < strikes; ++s) {
        // Knocks come 0.22 seconds apart, each up to 50 ms late: the third falls between 0.44 and
        // 0.49 seconds. A knock that starts after the take's end adds nothing, since the loop
        // below stops at k.frames.
        uint64_t at = uint64_t((0.22f * float(s) + k.noise.range(0.0f, 0.05f)) * rate);
        float level = 1.0f - 0.25f * float(s);
        for (int p = 0; p < 4; ++p) {
            float phase = 0, f = base * ratios[p];
            for (uint64_t i = 0; at + i < k.frames; ++i) {
                phase += f / rate;
                k.add(at + i,
                      level * sine(phase) / float(p + 1) * attackDecay(k.time(i), 0.001f, 0.35f / float(p + 1)));
            }
        }
    }
}

void Crickets(Take& k) {
    uint64_t n = k.row.frames;
    Biquad hiss = Biquad::bandpass(6000, 0.7f);
    for (uint64_t i = 0; i < k.frames; ++i)
        k.add(i, 0.04f * hiss.run(k.noise.white()));
    // Three crickets, each chirping in its own rhythm and pitch.
    for (int c = 0; c < 3; ++c) {
        float carrier = 4300 + 450 * float(c);
        float period = 0.45f + 0.13f * float(c);
        float level = 0.9f - 0.25f * float(c);
        // Each gap is redrawn within 10 percent of the cricket's period, so the three never lock
        // into one pattern. A chirp that begins just before the end spills over it, hence
        // addWrapped below.
        for (float start = 0.05f * float(c); start < float(n) / rate; start += period * k.noise.range(0.9f, 1.1f)) {
            // Pulses start 28 ms apart and last 16 ms, which leaves 12 ms of silence between them.
            for (int pulse = 0; pulse < 3; ++pulse) {
                uint64_t at = uint64_t((start + 0.028f * float(pulse)) * rate);
                float phase = 0;
                for (uint64_t i = 0; i < uint64_t(0.016f * rate); ++i) {
                    phase += carrier / rate;
                    float env = std::sin(std::numbers::pi_v<float> * float(i) / (0.016f * rate));
                    k.addWrapped(at + i, level * sine(phase) * env);
                }
            }
        }
    }
}
