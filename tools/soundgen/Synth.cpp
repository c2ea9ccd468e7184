#include "tools/soundgen/Synth.h"

#include <algorithm>

namespace synth {

void normalize(std::vector<float>& samples, float peak) {
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    if (most > 0)
        for (float& s : samples)
            s *= peak / most;
}

void fadeEdges(std::vector<float>& samples, int channels, uint64_t inFrames, uint64_t outFrames) {
    uint64_t frames = samples.size() / channels;
    inFrames = std::min(inFrames, frames / 2);
    outFrames = std::min(outFrames, frames / 2);
    for (uint64_t i = 0; i < inFrames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] *= float(i) / float(inFrames);
    for (uint64_t i = 0; i < outFrames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[(frames - 1 - i) * channels + c] *= float(i) / float(outFrames);
}

void foldLoop(std::vector<float>& samples, int channels, uint64_t frames) {
    uint64_t overlap = samples.size() / channels - frames;
    for (uint64_t i = 0; i < overlap; ++i) {
        // A linear crossfade keeps the periodic parts of a loop at their level.
        float in = (float(i) + 0.5f) / float(overlap), out = 1.0f - in;
        for (int c = 0; c < channels; ++c) {
            float& head = samples[i * channels + c];
            head = head * in + samples[(frames + i) * channels + c] * out;
        }
    }
    samples.resize(frames * channels);
}

} // namespace synth
