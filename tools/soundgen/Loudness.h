#pragma once

#include "Common/platform/SampleRate.h"

#include <cstddef>
#include <span>

// How loud a signal on the ±1 scale is, measured the broadcast way (ITU-R
// BS.1770): K-weighting, 400 ms blocks every 100 ms, gates at -70 LUFS and
// 10 LU below the ungated mean. A mono signal counts as played centred on both
// speakers, the way the game's mixer plays it (3 dB over one speaker alone).
// Used by the generator to master and check its sounds and by the tests that
// listen to the game's own output.
struct Loudness {
    float integrated;   // LUFS over the gated blocks; -70 for silence
    float maxMomentary; // LUFS of the loudest block; a signal shorter than a block is one block
    float samplePeak;   // dBFS
};

constexpr float silentLufs = -70.0f;

Loudness MeasureLoudness(std::span<float const> samples, int channels, float sampleRate = float(SampleRate));

// The peak between the samples too, in dBFS: the largest value of the
// signal 4 times oversampled. Slower than the rest; measured apart.
float TruePeak(std::span<float const> samples, int channels);
