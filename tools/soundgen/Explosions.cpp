// Explosions, thunder and the sonic boom: a crack, a rumble that darkens as
// it fades, and debris.
#include "tools/soundgen/Recipes.h"

using namespace synth;

// Layers a crack, a rumble, a body and a low thump in one pass, then mixes debris and, for
// saucers, an engine howl on top. The name's prefix picks the kind; a name that matches none gets
// the plain blast with six small thuds.
void Explosion(Take& k) {
    std::string_view name = k.row.name;
    bool metal = name.starts_with("Car") || name.starts_with("Robot");
    bool building = name.starts_with("structure");
    bool saucer = name.starts_with("Saucer");
    float length = k.seconds();
    float tail = length * (saucer ? 0.3f : 0.22f);

    Biquad crack = Biquad::highpass(1200);
    Biquad rumble = Biquad::lowpass(1500, 0.8f);
    OnePole body(300);
    // The blast's low thump falls from its own pitch in every take.
    float sub = 0, subLow = k.noise.range(28, 45), subFall = k.noise.range(35, 70);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // The rumble's cutoff starts at 1950 Hz and sinks towards 150 Hz, so the blast darkens as
        // it fades.
        if (i % 64 == 0)
            rumble.retune(Biquad::lowpass(150 + 1800 * decay(t, 0.25f), 0.8f));
        float n = k.noise.white();
        float x = 0.8f * crack.run(n) * decay(t, 0.015f);
        x += 1.4f * rumble.run(n) * attackDecay(t, 0.004f, tail);
        x += 0.8f * body.run(n) * attackDecay(t, 0.01f, tail * 1.5f) * 4.0f;
        // The thump starts at subLow + subFall, between 63 and 115 Hz, and settles at subLow. Its
        // phase is summed because the pitch changes in each frame.
        sub += (subLow + subFall * decay(t, 0.08f)) / rate;
        x += 0.9f * sine(sub) * attackDecay(t, 0.003f, 0.25f);
        k.add(i, x);
    }
    // Debris falling back: clangs for vehicles, thuds for buildings.
    int pieces = metal ? 10 : building ? 14 : 6;
    for (int p = 0; p < pieces; ++p) {
        uint64_t at = uint64_t(k.noise.range(0.15f, length * 0.7f) * rate);
        // Later pieces are quieter: one that lands halfway through the take has half its drawn
        // level.
        float level = k.noise.range(0.05f, 0.2f) * (1 - float(at) / float(k.frames));
        float f = metal ? k.noise.range(500, 1400) : k.noise.range(120, 400);
        float len = metal ? 0.08f : 0.04f, phase = 0;
        Biquad grit = Biquad::bandpass(f * 2, 1.0f);
        // A piece stops at six times its decay, 0.48 seconds for metal and 0.24 otherwise, or at
        // the end of the take if that comes first.
        for (uint64_t i = 0; at + i < k.frames && k.time(i) < 6 * len; ++i) {
            phase += f / rate;
            float e = attackDecay(k.time(i), 0.001f, len);
            k.add(at + i, level * (sine(phase) * (metal ? 1.0f : 0.5f) + grit.run(k.noise.white())) * e);
        }
    }
    if (saucer) {
        // The craft's engine dying away in a falling howl.
        float phase = 0;
        for (uint64_t i = 0; i < k.frames; ++i) {
            float t = k.time(i);
            // The howl falls three octaves over the take, from 900 Hz to about 112 Hz, with a 5
            // percent waver six times a second.
            phase += (900 * std::exp2(-3 * t / length) * (1 + 0.05f * sine(6 * t))) / rate;
            k.add(i, 0.25f * (sine(phase) + 0.3f * saw(phase * 1.5f)) * attackDecay(t, 0.05f, length * 0.3f));
        }
    }
}

void Thunder(Take& k) {
    float length = k.seconds();
    Biquad crack = Biquad::bandpass(2500, 0.7f);
    Biquad rumble = Biquad::lowpass(200, 0.9f);
    Drift rolls(k.row.id, 3.0f);
    uint64_t strike = uint64_t(k.noise.range(0.0f, 0.2f) * rate);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        float n = k.noise.white();
        float roll = 0.6f + 0.4f * rolls.next();
        float x = 3.0f * rumble.run(n) * roll * attackDecay(t, 0.15f, length * 0.35f);
        // The test also guards the subtraction below: i and strike are unsigned, so i - strike
        // would wrap to a huge time before the strike. Higher variants crack longer: variant 2
        // decays over 0.11 seconds.
        if (i >= strike)
            x += 0.7f * crack.run(n) * decay(k.time(i - strike), 0.05f + 0.03f * float(k.variant));
        k.add(i, x);
    }
}

void SonicBoom(Take& k) {
    float length = k.seconds();
    OnePole shape(k.noise.range(300, 600));
    Biquad rumble = Biquad::lowpass(k.noise.range(250, 400));
    Biquad air = Biquad::bandpass(k.noise.range(700, 1200), 0.7f);
    // The gap is at least 80 ms and a jump at most 6 ms wide, so the two jumps never overlap.
    uint64_t gap = at(k.noise.range(0.08f, 0.16f)), width = at(k.noise.range(0.003f, 0.006f));
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // Two pressure jumps, the bow and the tail of the shock, then the
        // sky rumbling with it.
        float jump = (i < width ? 1.0f : 0.0f) - (i >= gap && i < gap + width ? 1.0f : 0.0f);
        // The one-pole filter rounds the square jumps, which would otherwise be bare clicks. The
        // second jump is negative, so it pulls the other way.
        float x = 0.6f * shape.run(jump * 4);
        float n = k.noise.white();
        x += 2.5f * rumble.run(n) * attackDecay(t, 0.02f, length * 0.3f);
        x += 0.8f * air.run(n) * attackDecay(t, 0.01f, length * 0.12f);
        k.add(i, x);
    }
}
