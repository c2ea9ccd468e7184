#include "Common/audio/AudioFilter.h"
#include "Common/audio/AudioLimiter.h"
#include "Common/audio/FrequencyParameter.h"
#include "Common/audio/GainParameter.h"
#include "Common/audio/SoundParameter.h"
#include "Common/platform/SampleRate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

TEST(Ramps, GainsRampInDecibelsAndNeverOvershoot) {
    EXPECT_EQ(GainToLinear(-60.0f), 0.0f);
    EXPECT_NEAR(GainToLinear(-59.9f), 0.00101f, 0.00001f);
    EXPECT_EQ(LinearToGain(0.0f), -60.0f);

    GainParameter g{0.0f, -10.0f, 60.0f};
    g.step(0.1);
    EXPECT_FLOAT_EQ(g.value, -6.0f);
    g.step(1.0);
    EXPECT_EQ(g.value, -10.0f);
    GainParameter frozen{0.0f, -10.0f, 0.0f};
    frozen.step(1.0);
    EXPECT_EQ(frozen.value, 0.0f);
}

TEST(Ramps, SoundParametersTakeTheirRateAsSecondsPerUnit) {
    SoundParameter pan{0.0f, 1.0f, 2.0f};
    pan.step(0.5);
    EXPECT_FLOAT_EQ(pan.value, 0.25f);
    SoundParameter instant{0.0f, -1.0f, 0.0f};
    instant.step(0.001);
    EXPECT_EQ(instant.value, -1.0f);
}

TEST(Ramps, FrequenciesMoveInOctavesAndStayInTheAudibleBand) {
    FrequencyParameter low{100.0f, 10.0f, 10.0f};
    for (int i = 0; i < 100; ++i)
        low.step(0.01);
    EXPECT_EQ(low.value, 20.0f);

    FrequencyParameter high{30000.0f, 1000.0f, 10.0f};
    high.step(0.01); // starts from 20000: one tenth of an octave down
    EXPECT_NEAR(high.value, 20000.0f * std::exp2(-0.1f), 0.5f);

    FrequencyParameter octave{20000.0f, 10000.0f, 10.0f};
    int steps = 0;
    while (octave.value != 10000.0f && steps < 1000) {
        octave.step(128.0 / SampleRate);
        ++steps;
    }
    EXPECT_EQ(steps, 35); // about 0.1 s for the octave
}

TEST(Filters, BypassedFiltersLeaveTheSignalBitExact) {
    std::vector<float> signal{1, -2, 3.5f, 1000, -32767, 0.25f};
    std::vector<float> copy = signal;
    AudioFilter low = AudioFilter::lowpass(), high = AudioFilter::highpass();
    low.process1(signal.data(), signal.size(), SampleRate);
    high.process2(signal.data(), signal.size() / 2, SampleRate);
    EXPECT_EQ(signal, copy);
}

// A 15 kHz tone through a 1 kHz lowpass as it engages: dry at the start of
// the block, all but silent at its end; in stereo each channel keeps its own
// state, so a silent channel stays silent and the other matches mono.
TEST(Filters, EngagingFadesOverOneBlockAndStereoChannelsFilterApart) {
    std::vector<float> mono(256), stereo(512, 0.0f);
    for (size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = mono[i] = std::sin(float(i) * 2 * 3.14159265f * 15000 / SampleRate);
    AudioFilter one = AudioFilter::lowpass(), two = AudioFilter::lowpass();
    one.cutoff = two.cutoff = 1000;
    for (size_t block = 0; block < 2; ++block) {
        one.process1(mono.data() + 128 * block, 128, SampleRate);
        two.process2(stereo.data() + 256 * block, 128, SampleRate);
    }
    auto peak = [&](size_t from, size_t to) {
        float p = 0;
        for (size_t i = from; i < to; ++i)
            p = std::max(p, std::fabs(mono[i]));
        return p;
    };
    EXPECT_GT(peak(0, 16), 0.7f);
    EXPECT_LT(peak(112, 128), 0.2f);
    EXPECT_LT(peak(128, 256), 0.05f);
    for (size_t i = 0; i < mono.size(); ++i) {
        ASSERT_EQ(stereo[2 * i], mono[i]) << i;
        ASSERT_EQ(stereo[2 * i + 1], 0.0f) << i;
    }
}

TEST(Filters, AnEngagingLowpassFadesInFromAClearedState) {
    AudioFilter low = AudioFilter::lowpass(), fresh = AudioFilter::lowpass();
    for (float& s : low.state)
        s = 123.0f; // stale state from an earlier sound
    low.cutoff = fresh.cutoff = 5000;
    std::vector<float> block(128, 1000.0f), freshBlock = block;
    low.process1(block.data(), block.size(), SampleRate);
    fresh.process1(freshBlock.data(), freshBlock.size(), SampleRate);
    EXPECT_EQ(block, freshBlock) << "nothing of the stale state is heard";
    // The first sample is nearly dry; the last one is fully filtered.
    EXPECT_NEAR(block[0], 1000.0f, 60.0f);
    EXPECT_EQ(low.bypass, 0.0f);
    // A fourth-order lowpass passes a constant unchanged once settled.
    std::vector<float> next(512, 1000.0f);
    low.process1(next.data(), next.size(), SampleRate);
    EXPECT_NEAR(next.back(), 1000.0f, 1.0f);

    // A high tone is cut by the lowpass and kept by the matching highpass.
    auto energy = [](AudioFilter f) {
        std::vector<float> tone(4096);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::sin(float(i) * 2 * 3.14159265f * 15000 / SampleRate);
        f.process1(tone.data(), 128, SampleRate); // engages
        f.process1(tone.data() + 128, tone.size() - 128, SampleRate);
        float e = 0;
        for (size_t i = 2048; i < tone.size(); ++i)
            e += tone[i] * tone[i];
        return e / 2048;
    };
    AudioFilter lp = AudioFilter::lowpass(), hp = AudioFilter::highpass();
    lp.cutoff = 1000;
    hp.cutoff = 1000;
    EXPECT_LT(energy(lp), 1e-4f);
    EXPECT_GT(energy(hp), 0.45f);
}

// The mixer filters a chunk at a time: an engaged filter carries its state
// from one block into the next, so the blocks join as one long one would.
TEST(Filters, AnEngagedFilterCarriesItsStateAcrossBlocks) {
    std::vector<float> tone(1024);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 1000 * std::sin(float(i) * 2 * 3.14159265f * 3000 / SampleRate);
    for (AudioFilter filter : {AudioFilter::lowpass(), AudioFilter::highpass()}) {
        filter.cutoff = 1000;
        AudioFilter whole = filter;
        std::vector<float> chunked = tone, once = tone;
        filter.process1(chunked.data(), 128, SampleRate);
        whole.process1(once.data(), 128, SampleRate);
        for (size_t at = 128; at < tone.size(); at += 128)
            filter.process1(chunked.data() + at, 128, SampleRate);
        whole.process1(once.data() + 128, tone.size() - 128, SampleRate);
        EXPECT_EQ(chunked, once) << filter.type;
    }
}

TEST(Limiter, StartUpSettingsHoldPeaksAtTheThresholdThenRelease) {
    AudioLimiter limiter;
    EXPECT_FLOAT_EQ(limiter.left.attack, 0.9491268f);
    limiter.configure({0.0001f, 10.0f, 32600.0f});
    EXPECT_EQ(limiter.left.attack, 0.0f);
    EXPECT_FLOAT_EQ(limiter.right.release, 0.9896117f);

    std::vector<float> frames{40000, -100, 40000, 100, 32000, 0};
    limiter.process2(frames.data(), 3);
    EXPECT_FLOAT_EQ(frames[0], 32600.0f);
    EXPECT_FLOAT_EQ(frames[2], 32600.0f);
    EXPECT_LT(frames[4], 32000.0f); // still held down by the release
    EXPECT_EQ(frames[1], -100.0f);  // the sides are not linked
}
