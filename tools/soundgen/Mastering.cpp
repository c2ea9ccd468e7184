#include "tools/soundgen/Mastering.h"

#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sample peaks stay this far under full scale, so that neither the codec's
// error nor the peaks between samples reach it.
constexpr float ceiling = 0.81f; // -1.8 dBFS
// No sound is pushed into the limiter by more than this to reach its class.
constexpr float mostReduction = 18.0f; // dB
constexpr size_t attackFrames = 66;    // 1.5 ms: the gain is down before the peak arrives
constexpr float releaseSeconds = 0.05f;
// A one-shot starts after a little silence: the codec smears a sharp attack
// backwards by about this much, and the smear then stays inside the sound
// instead of reaching the end of the one before it.
constexpr size_t leadInFrames = 220; // 5 ms
constexpr size_t fadeInFrames = 64;
constexpr size_t fadeOutFrames = 441;

bool isLoop(Shape shape) { return shape != Shape::OneShot; }

float peakOf(std::vector<float> const& samples) {
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    return most;
}

// Subtracts each channel's mean. A loop takes it off evenly; a one-shot
// takes it off under a bump that is zero at both ends, so its edges stay put.
void removeMean(std::vector<float>& s, int channels, Shape shape) {
    size_t frames = s.size() / size_t(channels);
    if (frames == 0)
        return;
    for (int c = 0; c < channels; ++c) {
        double sum = 0;
        for (size_t i = 0; i < frames; ++i)
            sum += s[i * size_t(channels) + size_t(c)];
        float mean = float(sum / double(frames));
        for (size_t i = 0; i < frames; ++i) {
            float bump = 1.0f;
            if (!isLoop(shape)) {
                float u = std::sin(std::numbers::pi_v<float> * (float(i) + 0.5f) / float(frames));
                bump = 2.0f * u * u; // mean 1 over the sound
            }
            s[i * size_t(channels) + size_t(c)] -= mean * bump;
        }
    }
}

void removeDc(std::vector<float>& s, int channels, Shape shape) {
    if (!isLoop(shape)) {
        // A slow offset drifting inside a one-shot goes too, not only its mean.
        for (int c = 0; c < channels; ++c) {
            synth::Biquad highpass = synth::Biquad::highpass(20.0f);
            for (size_t i = size_t(c); i < s.size(); i += size_t(channels))
                s[i] = highpass.run(s[i]);
        }
    }
    removeMean(s, channels, shape);
}

// The loudest each frame gets: its samples and the points halfway to the
// next frame (a cubic estimate), where a bright sound peaks between samples.
std::vector<float> framePeaks(std::vector<float> const& s, int channels, bool loops) {
    size_t frames = s.size() / size_t(channels);
    std::vector<float> peaks(frames, 0.0f);
    auto at = [&](ptrdiff_t j, int c) {
        if (loops)
            j = (j + ptrdiff_t(frames)) % ptrdiff_t(frames);
        else if (j < 0 || j >= ptrdiff_t(frames))
            return 0.0f;
        return s[size_t(j) * size_t(channels) + size_t(c)];
    };
    for (size_t i = 0; i < frames; ++i) {
        ptrdiff_t k = ptrdiff_t(i);
        bool inside = i >= 1 && i + 2 < frames;
        for (int c = 0; c < channels; ++c) {
            float const* p = &s[i * size_t(channels) + size_t(c)];
            ptrdiff_t n = channels;
            float before = inside ? p[-n] : at(k - 1, c), here = p[0];
            float next = inside ? p[n] : at(k + 1, c), after = inside ? p[2 * n] : at(k + 2, c);
            float mid = (9 * (here + next) - before - after) / 16;
            peaks[i] = std::max(peaks[i], std::max(std::fabs(here), std::fabs(mid)));
        }
    }
    return peaks;
}

// Takes off what lies above the band the codec keeps: cut by the codec
// instead, a buzzy wave's edges would overshoot the ceiling. A loop is
// filtered once around its end first, so its seam stays whole.
void keepToBand(std::vector<float>& s, int channels, Shape shape) {
    size_t frames = s.size() / size_t(channels);
    for (int c = 0; c < channels; ++c) {
        synth::Biquad first = synth::Biquad::lowpass(16000.0f, 0.5412f),
                      second = synth::Biquad::lowpass(16000.0f, 1.3066f);
        auto sample = [&](size_t i) -> float& { return s[i * size_t(channels) + size_t(c)]; };
        if (isLoop(shape))
            for (size_t i = frames - std::min<size_t>(frames, 2048); i < frames; ++i)
                second.run(first.run(sample(i)));
        for (size_t i = 0; i < frames; ++i)
            sample(i) = second.run(first.run(sample(i)));
    }
}

// A look-ahead peak limiter over all channels at once. The gain each frame
// needs is held back over the attack and averaged over it, so it is already
// down when a peak comes, then recovers exponentially. A loop is limited
// around its seam: its end leads the release into its start. `peaks` are
// the frame peaks of the samples before they were scaled by `factor`.
void limit(std::vector<float>& s, int channels, bool loops, std::vector<float> const& peaks, float factor) {
    size_t frames = s.size() / size_t(channels);
    if (frames < 2)
        return;
    std::vector<float> need(frames);
    for (size_t i = 0; i < frames; ++i)
        need[i] = peaks[i] * factor > ceiling ? ceiling / (peaks[i] * factor) : 1.0f;
    size_t span = std::min(attackFrames, frames - 1);
    // A loop's release starts this far before its first frame.
    size_t warm = loops ? std::min(frames, size_t(10 * releaseSeconds * synth::rate)) : 0;
    size_t count = warm + frames + span;
    std::vector<float> needs(count);
    for (size_t k = 0, i = loops ? (frames - warm) % frames : 0; k < count; ++k, ++i) {
        if (i == frames && loops)
            i = 0;
        needs[k] = need[std::min(i, frames - 1)];
    }
    // Smallest need over [k, k + span], block by block (van Herk).
    size_t width = span + 1;
    std::vector<float> rising(count), falling(count);
    for (size_t b = 0; b < count; b += width) {
        size_t e = std::min(b + width, count);
        rising[b] = needs[b];
        for (size_t j = b + 1; j < e; ++j)
            rising[j] = std::min(rising[j - 1], needs[j]);
        falling[e - 1] = needs[e - 1];
        for (size_t j = e - 1; j-- > b;)
            falling[j] = std::min(falling[j + 1], needs[j]);
    }
    size_t held = count - span;
    std::vector<float> gain(held);
    float recovery = std::exp(-1.0f / (releaseSeconds * synth::rate)), g = 1.0f;
    for (size_t k = 0; k < held; ++k)
        gain[k] = g = std::min(std::min(falling[k], rising[k + span]), 1.0f - (1.0f - g) * recovery);
    // Averaging over the attack keeps the gain under every need it covers.
    double sum = 0;
    for (size_t k = 0; k < held; ++k) {
        sum += gain[k];
        if (k > span)
            sum -= gain[k - span - 1];
        if (k < warm)
            continue;
        size_t i = k - warm;
        float average = std::min(float(sum) / float(std::min(k, span) + 1), need[i]);
        float* frame = &s[i * size_t(channels)];
        for (int c = 0; c < channels; ++c)
            frame[c] *= average;
    }
}

// Finds the gain that brings the limited sound to the class's loudness: the
// limiter flattens the curve, so each try aims along the line through the
// last two.
void bringToLoudness(std::vector<float>& s, int channels, Shape shape, SoundClass const& soundClass) {
    float peak = peakOf(s);
    if (peak <= 0)
        return;
    std::vector<float> source = s;
    std::vector<float> peaks = framePeaks(source, channels, isLoop(shape));
    float most = 20 * std::log10(ceiling / peak) + mostReduction;
    float lastGain = 0, lastLoudness = soundClass.loudnessOf(MeasureLoudness(source, channels));
    float gain = std::min(most, soundClass.lufs - lastLoudness);
    for (int attempt = 0; attempt < 6; ++attempt) {
        float factor = std::pow(10.0f, gain / 20);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = source[i] * factor;
        limit(s, channels, isLoop(shape), peaks, factor);
        float loudness = soundClass.loudnessOf(MeasureLoudness(s, channels));
        float miss = soundClass.lufs - loudness;
        if (std::fabs(miss) < 0.2f || (gain >= most && miss > 0))
            return;
        float slope = std::fabs(gain - lastGain) > 1e-3f ? (loudness - lastLoudness) / (gain - lastGain) : 1.0f;
        lastGain = gain;
        lastLoudness = loudness;
        gain = std::min(most, gain + miss / std::clamp(slope, 0.2f, 1.0f));
    }
}

// Delays a one-shot by its lead-in (what runs past its end is dropped), then
// fades it in after the lead-in and out over its last frames.
void shapeEdges(std::vector<float>& s, int channels) {
    size_t frames = s.size() / size_t(channels);
    size_t lead = std::min(leadInFrames, frames / 4);
    std::rotate(s.rbegin(), s.rbegin() + ptrdiff_t(lead * size_t(channels)), s.rend());
    std::fill(s.begin(), s.begin() + ptrdiff_t(lead * size_t(channels)), 0.0f);
    size_t in = std::min(fadeInFrames, (frames - lead) / 2), out = std::min(fadeOutFrames, (frames - lead) / 2);
    for (size_t i = 0; i < in; ++i)
        for (int c = 0; c < channels; ++c)
            s[(lead + i) * size_t(channels) + size_t(c)] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
        for (int c = 0; c < channels; ++c)
            s[(frames - 1 - i) * size_t(channels) + size_t(c)] *= float(i) / float(out);
}

// Turns a loop so that it starts where it is quiet and still, so that
// starting or stopping it steps the output as little as possible.
void startLoopQuietly(std::vector<float>& s, int channels) {
    size_t frames = s.size() / size_t(channels);
    size_t best = 0;
    float bestScore = 1e9f;
    for (size_t i = 0; i < frames; ++i) {
        size_t before = (i + frames - 1) % frames;
        float score = 0;
        for (int c = 0; c < channels; ++c) {
            float x = s[i * size_t(channels) + size_t(c)], p = s[before * size_t(channels) + size_t(c)];
            score += std::fabs(x) + std::fabs(p) + 2 * std::fabs(x - p);
        }
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    std::rotate(s.begin(), s.begin() + ptrdiff_t(best * size_t(channels)), s.end());
}

} // namespace

void MasterSound(std::vector<float>& samples, int channels, Shape shape, SoundClass const& soundClass) {
    removeDc(samples, channels, shape);
    keepToBand(samples, channels, shape);
    if (!isLoop(shape))
        shapeEdges(samples, channels);
    bringToLoudness(samples, channels, shape, soundClass);
    // Limiting moves the mean a little; take off what it left.
    removeMean(samples, channels, shape);
    if (shape == Shape::Loop)
        startLoopQuietly(samples, channels);
}
