/*
 * Moves sound parameters towards their targets by one time step and converts between decibels and
 * linear level. A step computes from a snapshot and stores through replace, so a value set by
 * another thread meanwhile is not overwritten by the ramp.
 */
#include "Common/audio/FrequencyParameter.h"
#include "Common/audio/GainParameter.h"
#include "Common/audio/SoundParameter.h"

#include <algorithm>
#include <cmath>

namespace {

float rampLinear(float value, float target, float distance) {
    return value > target ? std::max(value - distance, target) : std::min(value + distance, target);
}

float confine(float hz) { return std::clamp(hz, FrequencyParameter::lowest, FrequencyParameter::highest); }

} // namespace

float GainToLinear(float decibels) {
    return decibels <= GainParameter::silence ? 0.0f : std::pow(10.0f, decibels * 0.05f);
}

float LinearToGain(float level) { return level > 0.0f ? 20.0f * std::log10(level) : GainParameter::silence; }

void GainParameter::step(double dt) {
    float now = value.load();
    float next = rampLinear(now, target.load(), float(dt) * rate.load());
    if (next != now)
        value.replace(now, next);
}

float GainParameter::linear() const { return GainToLinear(value.load()); }

void SoundParameter::step(double dt) {
    float now = value.load();
    // The rate divides here, so it is the seconds per unit of change: dt 0.5 at rate 2 moves 0.25.
    float next = rampLinear(now, target.load(), float(dt) / rate.load());
    if (next != now)
        value.replace(now, next);
}

void FrequencyParameter::step(double dt) {
    float now = value.load();
    float t = confine(target.load());
    if (now == t)
        return;
    // Ramping the logarithm makes the rate octaves per second; half an octave up multiplies the
    // frequency by about 1.414.
    float a = std::log2(confine(now));
    float b = std::log2(t);
    float d = float(dt) * rate.load();
    float x = a > b ? std::max(a - d, b) : std::min(a + d, b);
    // On arrival t itself is stored, since a rounded exp2 might never compare equal to it above.
    value.replace(now, x == b ? t : std::exp2(x));
}
