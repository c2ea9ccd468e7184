// Lasers, engines, rockets, robots, cars and gadgets. Loops use whole cycles
// of every periodic part so that they meet themselves without a click.
#include "tools/soundgen/Recipes.h"

using namespace synth;

namespace {

// The firing pulse of an engine: a buzzy waveform rich in low harmonics.
float enginePulse(float phase, float roughness) {
    float p = phase - std::floor(phase);
    // Each stroke jumps to 1.4 and falls to about -0.6 before the next one.
    float pulse = std::exp(-p * 6) * 2 - 0.6f;
    // The sine runs at half the firing rate, so it lifts one stroke and lowers the next.
    return pulse + roughness * sine(phase * 0.5f);
}

struct EngineVoice {
    float base;      // firing frequency at idle, Hz
    float roughness; // uneven strokes
    float rumbleHz;  // cutoff of the body noise
    bool tracks;     // a tank's tracks clatter
};

// The loop, start and stop recipes all take their voice from here, so one vehicle's three sounds
// match. Names that do not begin with "Tank" get the lighter, faster engine.
EngineVoice engineOf(Take const& k) {
    if (k.row.name.starts_with("Tank"))
        return {26, 0.35f, 450, true};
    return {48, 0.15f, 900, false};
}

// Renders an engine whose firing frequency follows hz(t) and level follows level(t).
template <typename Hz, typename Level>
void engine(Take& k, EngineVoice e, Hz hz, Level level) {
    float phase = 0, treads = 0;
    // The cutoff follows the idle pitch: 312 Hz for a tank, 576 Hz otherwise. It stays there even
    // when hz(t) moves.
    Biquad tone = Biquad::lowpass(e.base * 12, 1.2f);
    Biquad body = Biquad::bandpass(e.rumbleHz, 0.9f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), f = hz(t);
        // Adding up the phase lets hz(t) change from frame to frame without a jump in the
        // waveform.
        phase += f / rate;
        // The block's rattle, thrown with each stroke, carries the engine at a distance.
        float x =
            tone.run(enginePulse(phase, e.roughness)) + 1.2f * body.run(k.noise.white()) * (0.6f + 0.4f * sine(phase));
        if (e.tracks) {
            // The clatter is tied to the engine speed: at 26 Hz the tracks tick 7.8 times a
            // second, and they slow down with the engine.
            treads += f * 0.3f / rate;
            float p = treads - std::floor(treads);
            x += 0.3f * std::exp(-p * 40) * k.noise.white();
        }
        k.add(i, x * level(t));
    }
}

// Adds one steady beep. It stops at the end of the row's frames instead of wrapping, so a tone
// that starts near the end is cut.
void tone(Take& k, uint64_t at, float hz, float length, float level, bool squareWave) {
    float phase = 0;
    for (uint64_t i = 0; at + i < k.row.frames && k.time(i) < length; ++i) {
        phase += hz / rate;
        // Ramps of 4 ms at both ends prevent clicks. A tone shorter than 8 ms would never reach
        // full level.
        float t = k.time(i), env = std::fmin(1.0f, std::fmin(t, length - t) / 0.004f);
        k.addWrapped(at + i, level * env * (squareWave ? 0.5f * square(phase) + 0.5f * sine(phase) : sine(phase)));
    }
}

} // namespace

void LaserShot(Take& k) {
    float length = k.seconds(), phase = 0, mod = 0;
    float from = 2400 + 300 * float(k.variant), to = 260;
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        float f = to + (from - to) * decay(t, 0.06f);
        // The modulator runs at 1.5 times the falling pitch and swings the carrier by 30% either
        // way. Tying it to f keeps the same metallic colour all the way down.
        mod += f * 1.5f / rate;
        phase += f * (1 + 0.3f * sine(mod)) / rate;
        k.add(i, (0.7f * sine(phase) + 0.3f * square(phase)) * attackDecay(t, 0.002f, length * 0.3f));
    }
}

void LaserHit(Take& k) {
    float length = k.seconds(), phase = 0;
    Biquad hiss = Biquad::highpass(2500);
    float from = 1600 + 90 * float(k.variant);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // Falls three octaves over the take, whatever its length: variant 0 goes from 1600 to 200
        // Hz.
        phase += from * std::exp2(-3 * t / length) / rate;
        // About three frames in ten pass at full level and the rest at 0.3, which roughens the
        // steady hiss into crackle.
        float crackle = hiss.run(k.noise.white()) * (k.noise.uniform() < 0.3f ? 1.0f : 0.3f);
        k.add(i, (0.5f * sine(phase) + 0.7f * crackle) * attackDecay(t, 0.001f, length * 0.25f));
    }
}

void LaserBigHit(Take& k) {
    float length = k.seconds(), phase = 0;
    Biquad rumble = Biquad::lowpass(500);
    Biquad hiss = Biquad::highpass(2000);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // Four octaves down over the take; variant 0 goes from 700 to about 44 Hz.
        phase += (700 + 150 * float(k.variant)) * std::exp2(-4 * t / length) / rate;
        // One noise value feeds both filters, so rumble and hiss are parts of the same burst.
        float n = k.noise.white();
        k.add(i, (0.6f * saw(phase) * decay(t, 0.15f) + 1.2f * rumble.run(n) * decay(t, length * 0.3f) +
                  0.5f * hiss.run(n) * decay(t, 0.05f)) *
                     std::fmin(1.0f, t / 0.002f));
    }
}

void LaserFizzle(Take& k) {
    float length = k.seconds(), phase = 0;
    Biquad band = Biquad::bandpass(3000, 2.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        phase += (900 + 100 * float(k.variant)) * (1 - 0.5f * u) / rate;
        // The beam breaks up: the tone gives way to crackle.
        float x =
            (1 - u) * sine(phase) * 0.6f + u * band.run(k.noise.white()) * (k.noise.uniform() < 0.2f ? 2.0f : 0.2f);
        // The outer 1 - u silences the end. As the crackle already grows with u, it is strongest
        // halfway through, while the tone only fades.
        k.add(i, x * (1 - u) * std::fmin(1.0f, t / 0.003f));
    }
}

void LaserHum(Take& k) {
    uint64_t n = k.row.frames;
    // The pitch and the wobble are each fitted to the loop length, and the phases below come
    // straight from t, so no rounding error builds up.
    float f = loopHz(100, n), wobble = loopHz(3, n);
    Biquad buzz = Biquad::bandpass(1800, 3.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        float x = sine(f * t) + 0.5f * sine(2 * f * t) + 0.25f * saw(3 * f * t) + 0.15f * sine(5.02f * f * t);
        x *= 0.8f + 0.2f * sine(wobble * t);
        x += 0.2f * buzz.run(k.noise.white());
        k.add(i, x);
    }
}

void EngineLoop(Take& k) {
    EngineVoice e = engineOf(k);
    // The pitch is set from the row's length and held constant, as a drifting one would not meet
    // itself at the seam.
    float f = loopHz(e.base, k.row.frames);
    engine(
        k, e, [f](float) { return f; }, [](float) { return 1.0f; });
}

void EngineStart(Take& k) {
    EngineVoice e = engineOf(k);
    // The crank takes 35% of the take, so a 2 s start catches at 0.7 s.
    float length = k.seconds(), crank = 0.35f * length;
    // The starter cranks, the engine catches and revs once before settling.
    float phase = 0;
    for (uint64_t i = 0; i < k.frames && k.time(i) < crank; ++i) {
        phase += 11 / rate;
        float p = phase - std::floor(phase);
        // Each of the 11 strokes a second is a burst that dies away, with a whine at 18 times that
        // rate, 198 Hz.
        k.add(i, 0.5f * std::exp(-p * 8) * (sine(phase * 18) + 0.3f * k.noise.white()));
    }
    // This pass covers the whole take on top of the cranking. Its level is zero until the engine
    // catches, then rises to full in 100 ms.
    engine(
        k, e,
        [=](float t) {
            // The 1 Hz during the crank is not heard. After the catch the pitch peaks 0.125 s
            // later at about 1.41 times base, near 37 Hz for a tank, then settles back.
            return t < crank ? 1.0f
                             : e.base * (1 + 0.6f * std::exp(-(t - crank) * 3) * std::fmin(1.0f, (t - crank) * 8));
        },
        [=](float t) { return t < crank ? 0.0f : std::fmin(1.0f, (t - crank) * 10); });
}

void EngineStop(Take& k) {
    EngineVoice e = engineOf(k);
    float length = k.seconds(), v = float(k.variant);
    // The pitch falls in a straight line to 15% of its start, from 26 to 3.9 Hz for a tank's
    // variant 0. The level holds for the first 29% or so of the take, then fades to zero at the
    // end.
    engine(
        k, e, [=](float t) { return e.base * (1 - 0.85f * t / length) * (1 + 0.05f * v); },
        [=](float t) { return std::pow(std::fmin(1.0f, 1.4f * (1 - t / length)), 1.5f); });
}

void RocketLoop(Take& k) {
    Biquad roar = Biquad::lowpass(1800, 0.8f);
    Biquad hiss = Biquad::highpass(4000);
    float flutter = loopHz(13, k.row.frames);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), n = k.noise.white();
        // The flutter moves the level between 0.7 and 1, and both filters share one noise value.
        k.add(i, (roar.run(n) * 1.5f + 0.3f * hiss.run(n)) * (0.85f + 0.15f * sine(flutter * t)));
    }
}

void RocketStart(Take& k) {
    float length = k.seconds();
    Biquad roar = Biquad::lowpass(400);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        // The cutoff opens from 400 towards 3400 Hz for variant 0, passing 1900 Hz halfway. Steps
        // of 32 frames follow that slow sweep without designing a filter for every frame.
        if (i % 32 == 0)
            roar.retune(Biquad::lowpass(400 + 3000 * u + 200 * float(k.variant), 0.8f));
        float n = k.noise.white();
        // The short unfiltered burst at the front is the ignition; the roar fades in under it over
        // 20 ms.
        k.add(i, roar.run(n) * 1.5f * std::fmin(1.0f, t / 0.02f) * (1 - 0.4f * u) + 0.8f * n * decay(t, 0.01f));
    }
}

void RobotMotor(Take& k) {
    float length = k.seconds(), phase = 0;
    Biquad band = Biquad::bandpass(1200, 2.0f);
    float base = 260 + 70 * float(k.variant);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length;
        // The pitch rises to 1.8 times base in the middle and returns: 260, 468, 260 Hz for
        // variant 0. The level follows the same arch, so both ends are silent.
        phase += base * (1 + 0.8f * std::sin(std::numbers::pi_v<float> * u)) / rate;
        k.add(i, band.run(saw(phase)) * 2.0f * std::sin(std::numbers::pi_v<float> * u));
    }
}

void RobotIdle(Take& k) {
    uint64_t n = k.row.frames;
    float hum = loopHz(60, n);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        k.add(i, 0.5f * (sine(hum * t) + 0.4f * sine(2 * hum * t) + 0.2f * square(3 * hum * t) * 0.3f));
    }
    // Status chirps at fixed places of the loop.
    for (int b = 0; b < 3; ++b) {
        // The chirps fall at 0.2, 0.8 and 1.4 s. The remainder brings them back inside a loop
        // shorter than that.
        uint64_t at = uint64_t((0.2f + 0.6f * float(b)) * rate) % n;
        tone(k, at, 1400 + 300 * float(b % 2), 0.06f, 0.25f, true);
    }
}

void RobotWalk(Take& k) {
    uint64_t n = k.row.frames;
    Biquad hiss = Biquad::highpass(3000);
    // Two steps per loop: a servo whirr, then the foot's clank.
    for (int s = 0; s < 2; ++s) {
        // Each step owns half the loop, the second starting at n / 2.
        uint64_t at = n / 2 * uint64_t(s);
        float phase = 0;
        for (uint64_t i = 0; i < n / 2; ++i) {
            float t = k.time(i), u = float(i) / float(n / 2);
            phase += (300 + 300 * u) / rate;
            k.addWrapped(at + i, 0.3f * saw(phase) * std::sin(std::numbers::pi_v<float> * u) +
                                     0.1f * hiss.run(k.noise.white()) * (1 - u));
            (void)t;
        }
        // The clank begins 0.12 s before its half ends and lasts 0.3 s, so it rings 0.18 s into
        // the next half. The loop must last at least 0.24 s, or this unsigned subtraction wraps
        // round on the first step.
        uint64_t clank = at + n / 2 - uint64_t(0.12f * rate);
        // The ratios are not whole numbers, which makes the sound metal rather than a musical
        // note: 380, 1026, 1938 and 3154 Hz.
        float phases[4] = {}, ratios[4] = {1, 2.7f, 5.1f, 8.3f};
        for (uint64_t i = 0; i < uint64_t(0.3f * rate); ++i) {
            float t = k.time(i), x = 0;
            for (int p = 0; p < 4; ++p) {
                phases[p] += 380 * ratios[p] / rate;
                x += sine(phases[p]) / float(p + 1);
            }
            // Past the loop's end the clank wraps onto its start.
            k.addWrapped(clank + i, 0.6f * x * attackDecay(t, 0.001f, 0.05f));
        }
    }
}

void CarCrash(Take& k) {
    float length = k.seconds();
    Biquad crunch = Biquad::lowpass(2500);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        k.add(i, 1.5f * crunch.run(k.noise.white()) * attackDecay(t, 0.003f, 0.12f));
    }
    // Bent panels ring; glass tinkles down.
    for (int p = 0; p < 6; ++p) {
        float f = k.noise.range(300, 1100), phase = 0;
        // Panels start at random within the first 0.1 s, so they ring as a scatter and not as one
        // chord.
        uint64_t at = uint64_t(k.noise.range(0.0f, 0.1f) * rate);
        for (uint64_t i = 0; at + i < k.frames; ++i) {
            phase += f * (1 + 0.02f * sine(7 * k.time(i))) / rate;
            k.add(at + i, 0.2f * sine(phase) * attackDecay(k.time(i), 0.001f, 0.15f));
        }
    }
    for (int g = 0; g < 14; ++g) {
        // The pieces of glass land anywhere from 50 ms to 80% of the take, each a 30 ms sine.
        uint64_t at = uint64_t(k.noise.range(0.05f, length * 0.8f) * rate);
        tone(k, at, k.noise.range(3000, 7000), 0.03f, 0.12f, false);
    }
}

void CarDoorShut(Take& k) {
    OnePole body(250);
    float phase = 0;
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // The thud drops from a higher pitch towards 90 Hz as the decay runs out.
        phase += (90 + 60 * decay(t, 0.02f)) / rate;
        k.add(i, (sine(phase) * 0.8f + 6 * body.run(k.noise.white())) * attackDecay(t, 0.002f, 0.06f));
    }
    // The latch catching.
    Biquad latch = Biquad::bandpass(3200, 3.0f);
    uint64_t at = uint64_t(0.03f * rate);
    // The latch gets 30 ms of noise starting 30 ms after the slam, less if the take ends first.
    for (uint64_t i = 0; at + i < k.frames && i < uint64_t(0.03f * rate); ++i)
        k.add(at + i, 0.8f * latch.run(k.noise.white()) * decay(k.time(i), 0.006f));
}

void Beeps(Take& k) {
    std::string_view name = k.row.name;
    if (name.starts_with("mine")) {
        tone(k, 0, 1800, 0.1f, 0.8f, true);
    } else if (name.starts_with("CarRemote")) {
        tone(k, 0, 2000, 0.08f, 0.7f, true);
        // The first beep ends at 0.08 s, so there are 60 ms of silence before this higher one.
        tone(k, uint64_t(0.14f * rate), 2600, 0.1f, 0.7f, true);
    } else {
        // A tired battery: two beeps, the second lower.
        float lift = float(k.variant) * 40;
        tone(k, 0, 880 + lift, 0.2f, 0.7f, true);
        tone(k, uint64_t(0.35f * rate), 620 + lift, 0.35f, 0.7f, true);
    }
}

void Teleport(Take& k) {
    float length = k.seconds();
    float phases[6] = {};
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), u = t / length, x = 0;
        for (int p = 0; p < 6; ++p) {
            // All six partials climb three octaves together. Each is stretched a little beyond a
            // true harmonic, the sixth to 6.3 times the lowest, so they shimmer against each
            // other.
            phases[p] +=
                (200 + 150 * float(k.variant)) * float(p + 1) * std::exp2(3 * u) * (1 + 0.01f * float(p)) / rate;
            x += sine(phases[p]) / float(p + 1);
        }
        // About one frame in fifty gets a single random spike; the rest add nothing.
        float sparkle = k.noise.uniform() < 0.02f ? k.noise.white() : 0;
        k.add(i, (0.5f * x + sparkle) * std::sin(std::numbers::pi_v<float> * u));
    }
}

void FurBallRolling(Take& k) {
    uint64_t n = k.row.frames;
    float roll = loopHz(5, n);
    Biquad rumble = Biquad::lowpass(300, 1.0f);
    Biquad rustle = Biquad::bandpass(2000, 1.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i), n1 = k.noise.white();
        // Five or so bumps a second, fitted to the loop, swing the level between 0.2 and 1 like an
        // uneven ball turning over.
        float bump = 0.6f + 0.4f * sine(roll * t);
        k.add(i, (2.0f * rumble.run(n1) + 0.3f * rustle.run(n1)) * bump);
    }
}

void FurBallPop(Take& k) {
    float phase = 0;
    Biquad burstFilter = Biquad::bandpass(1500, 1.0f);
    for (uint64_t i = 0; i < k.frames; ++i) {
        float t = k.time(i);
        // A fast fall towards 90 Hz makes the pop; the filtered noise on top is gone sooner than
        // the tone.
        phase += (500 * decay(t, 0.03f) + 90) / rate;
        k.add(i, sine(phase) * attackDecay(t, 0.001f, 0.05f) + burstFilter.run(k.noise.white()) * decay(t, 0.02f));
    }
}
