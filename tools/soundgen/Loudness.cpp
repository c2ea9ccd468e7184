/*
 * Measures the loudness and peaks of interleaved float samples. MeasureLoudness sends each channel
 * through two weighting filters, gathers the power in 100 ms segments and sums neighbouring
 * segments into overlapping blocks. The loudest block and a twice-gated mean of the blocks come
 * from that one list. TruePeak works apart from this on the unweighted samples, using a table of
 * interpolation weights. Both divide by the channel count, so it must be at least 1.
 */
#include "tools/soundgen/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

struct Filter {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    // The order matters: z1 takes the old z2 before z2 is replaced. State carries from call to
    // call, so a filter must see one channel's samples in sequence.
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting curve, designed for any sample rate from
// their analogue prototypes: a +4 dB shelf above 1.7 kHz (the head), then a
// high-pass near 38 Hz.
std::array<Filter, 2> kWeighting(double rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Filter shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing once the filter
    // settles.
    Filter highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highpass};
}

// Takes mean power, not amplitude: 0.1 gives -10.691. Zero gives minus infinity, which callers
// raise to silentLufs.
float lufs(double meanSquare) {
    return meanSquare > 0 ? float(-0.691 + 10 * std::log10(meanSquare)) : -std::numeric_limits<float>::infinity();
}

float decibels(float linear) { return linear > 0 ? 20 * std::log10(linear) : -std::numeric_limits<float>::infinity(); }

constexpr int oversampling = 4;
constexpr int halfTaps = 6; // input samples on each side of an interpolated point

// Windowed-sinc weights for the three points between two samples.
std::array<std::array<float, 2 * halfTaps>, oversampling> interpolators() {
    std::array<std::array<float, 2 * halfTaps>, oversampling> phases{};
    // Row 0 stays zero because TruePeak scans the samples themselves. With offsets of 0.25, 0.5
    // and 0.75, x is never 0 and the sinc never divides by zero.
    for (int p = 1; p < oversampling; ++p) {
        double sum = 0, offset = double(p) / oversampling;
        for (int k = 0; k < 2 * halfTaps; ++k) {
            double x = double(k - halfTaps + 1) - offset; // sample k's distance from the point
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / halfTaps);
            double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            phases[p][k] = float(sinc * window);
            sum += phases[p][k];
        }
        // Makes each row sum to one, so a steady signal keeps its level between samples.
        for (float& w : phases[p])
            w = float(w / sum);
    }
    return phases;
}

} // namespace

float TruePeak(std::span<float const> samples, int channels) {
    static auto const phases = interpolators();
    size_t frames = samples.size() / size_t(channels);
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    for (int c = 0; c < channels; ++c) {
        auto at = [&](ptrdiff_t i) {
            // Positions outside the signal read as silence; a loop is not wrapped here.
            return i >= 0 && size_t(i) < frames ? samples[size_t(i) * size_t(channels) + size_t(c)] : 0.0f;
        };
        for (size_t i = 0; i + 1 < frames; ++i) {
            for (int p = 1; p < oversampling; ++p) {
                float y = 0;
                for (int k = 0; k < 2 * halfTaps; ++k)
                    y += phases[p][k] * at(ptrdiff_t(i) + k - halfTaps + 1);
                most = std::max(most, std::fabs(y));
            }
        }
    }
    return decibels(most);
}

Loudness MeasureLoudness(std::span<float const> samples, int channels, float sampleRate) {
    size_t frames = samples.size() / size_t(channels);
    size_t step = std::max<size_t>(1, size_t(std::lround(0.1 * sampleRate)));
    // A block is four steps; a signal shorter than a block is one block.
    size_t block = frames < 4 * step ? frames : 4 * step;
    // A short signal becomes one segment as long as itself. The minimum of 1 avoids dividing by
    // zero when there are no frames.
    size_t segment = frames < 4 * step ? std::max<size_t>(frames, 1) : step;
    // Weighted power summed over the speakers, per segment of a step.
    std::vector<double> segments(frames / segment, 0.0);
    float peak = 0;
    double speakers = channels == 1 ? 2.0 : 1.0;
    for (int c = 0; c < channels; ++c) {
        // Fresh filters for each channel, so no state leaks from one into the next.
        std::array<Filter, 2> k = kWeighting(sampleRate);
        float const* x = samples.data() + c;
        for (size_t j = 0; j < segments.size(); ++j) {
            double sum = 0;
            for (size_t i = j * segment, end = i + segment; i < end; ++i) {
                float v = x[i * size_t(channels)];
                peak = std::max(peak, std::fabs(v));
                double y = k[1].run(k[0].run(v));
                sum += y * y;
            }
            segments[j] += speakers * sum;
        }
        // Frames after the last whole segment count towards the peak but not the loudness.
        for (size_t i = segments.size() * segment; i < frames; ++i)
            peak = std::max(peak, std::fabs(x[i * size_t(channels)]));
    }
    std::vector<double> blocks;
    size_t perBlock = block / segment;
    // One second has ten segments and so seven blocks. The block > 0 test keeps an empty signal
    // from adding a block of 0 / 0.
    for (size_t j = 0; block > 0 && j + perBlock <= segments.size(); ++j) {
        double sum = 0;
        for (size_t m = 0; m < perBlock; ++m)
            sum += segments[j + m];
        blocks.push_back(sum / double(block));
    }

    Loudness result{silentLufs, silentLufs, decibels(peak)};
    double loudest = 0;
    for (double b : blocks)
        loudest = std::max(loudest, b);
    result.maxMomentary = std::max(silentLufs, lufs(loudest));
    // Blocks of near silence do not count, nor blocks far below the rest.
    auto gatedMean = [&](float gate) {
        double total = 0;
        size_t count = 0;
        for (double b : blocks)
            if (lufs(b) > gate) {
                total += b;
                ++count;
            }
        return count ? total / double(count) : 0.0;
    };
    double absolute = gatedMean(silentLufs);
    // The first pass sets the second gate, 10 below its mean. If no block passes, the result stays
    // at silentLufs.
    if (absolute > 0)
        result.integrated = std::max(silentLufs, lufs(gatedMean(lufs(absolute) - 10)));
    return result;
}
