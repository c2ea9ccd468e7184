#include "tools/soundgen/Synth.h"

#include <algorithm>

namespace synth {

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
