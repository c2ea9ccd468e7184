#include "tools/soundgen/Loudness.h"
#include "Common/platform/SampleRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float rate = float(SampleRate);

// `seconds` of a sine at `dbfs` peak, the same on every channel.
std::vector<float> sine(double hz, double dbfs, double seconds, int channels, double phase = 0) {
    std::vector<float> s;
    double amplitude = std::pow(10.0, dbfs / 20);
    for (int i = 0; i < int(seconds * rate); ++i)
        for (int c = 0; c < channels; ++c)
            s.push_back(float(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate + phase)));
    return s;
}

} // namespace

// The reference signals of the broadcast loudness standard: a 1 kHz sine at
// -23 dBFS on both speakers is -23 LUFS.
TEST(Loudness, ReferenceSinesMeasureAsTheStandardSays) {
    struct Case {
        char const* what;
        std::vector<float> samples;
        int channels;
        float lufs;
    };
    std::vector<float> stepped = sine(1000, -36, 2, 2);
    std::vector<float> loud = sine(1000, -23, 12, 2);
    stepped.insert(stepped.end(), loud.begin(), loud.end());
    std::vector<float> tail = sine(1000, -36, 2, 2);
    stepped.insert(stepped.end(), tail.begin(), tail.end());
    Case const cases[] = {
        {"stereo sine", sine(1000, -23, 10, 2), 2, -23.0f},
        {"mono sine, played on both speakers", sine(1000, -23, 10, 1), 1, -23.0f},
        {"stereo sine at -33 dBFS", sine(1000, -33, 10, 2), 2, -33.0f},
        // The quiet ends fall under the relative gate.
        {"quiet, loud, quiet", stepped, 2, -23.0f},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(MeasureLoudness(c.samples, c.channels).integrated, c.lufs, 0.1f) << c.what;
}

TEST(Loudness, SilenceAndShortSoundsHaveALoudness) {
    std::vector<float> silence(SampleRate * 2, 0.0f);
    Loudness quiet = MeasureLoudness(silence, 2);
    EXPECT_EQ(quiet.integrated, silentLufs);
    EXPECT_EQ(quiet.maxMomentary, silentLufs);
    // Shorter than a block, a sound is measured as one block of its own length.
    std::vector<float> blip = sine(1000, -23, 0.1, 2);
    EXPECT_NEAR(MeasureLoudness(blip, 2).maxMomentary, -23.0f, 0.2f);
    // A short burst in a long silence: the loudest 400 ms hold a quarter of it.
    std::vector<float> burst(SampleRate * 4, 0.0f);
    std::vector<float> tone = sine(1000, -23, 0.1, 1);
    std::copy(tone.begin(), tone.end(), burst.begin() + SampleRate);
    EXPECT_NEAR(MeasureLoudness(burst, 1).maxMomentary, -23.0f - 6.02f, 0.3f);
}

TEST(Loudness, TruePeakFindsThePeaksBetweenTheSamples) {
    // A quarter of the sample rate, sampled 45 degrees off its crests: every
    // sample sits at 0.707 while the wave reaches 1.
    std::vector<float> between = sine(rate / 4, 0, 1, 1, std::numbers::pi / 4);
    Loudness l = MeasureLoudness(between, 1);
    EXPECT_NEAR(l.samplePeak, -3.01f, 0.05f);
    EXPECT_NEAR(TruePeak(between, 1), 0.0f, 0.3f);
    // A slow wave peaks at its samples.
    std::vector<float> slow = sine(100, -6, 1, 2);
    EXPECT_NEAR(TruePeak(slow, 2), -6.0f, 0.05f);
}
