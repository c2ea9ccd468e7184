/*
 * Tests the ring that passes stereo frames from push() to pull(), with its running counts of
 * frames written, read and dropped. Each test fills it with numbered frames, so a lost, repeated
 * or misplaced one shows in the values.
 */
#include "Common/audio/AudioTap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The right channel is the left negated, so swapped channels show up. The result holds two floats
// a frame.
std::vector<float> frames(uint64_t count, float first) {
    std::vector<float> v;
    for (uint64_t i = 0; i < count; ++i) {
        v.push_back(first + float(i));
        v.push_back(-(first + float(i)));
    }
    return v;
}

} // namespace

// 1024 frames into room for 1000 leave 24 dropped, and the last one pulled is number 999.
TEST(AudioTap, AFullRingDropsTheNewestFramesAndCountsThem) {
    AudioTap tap;
    tap.init(1000);
    std::vector<float> in = frames(1024, 0);
    tap.push(in.data(), 1024);
    EXPECT_EQ(tap.written.load(), 1000u);
    EXPECT_EQ(tap.dropped.load(), 24u);

    std::vector<float> out(2 * 2000);
    EXPECT_EQ(tap.pull(out.data(), 2000), 1000u);
    EXPECT_EQ(out[2 * 999], 999.0f);
    EXPECT_EQ(out[2 * 999 + 1], -999.0f);
    EXPECT_EQ(tap.pull(out.data(), 10), 0u);
    // The next capture starts from zero and learns what the last one lost.
    EXPECT_EQ(tap.init(1000), 24u);
    EXPECT_EQ(tap.dropped.load(), 0u);
}

TEST(AudioTap, SlotsFollowTheFrameNumberPastTheEnd) {
    AudioTap tap;
    tap.init(8);
    // Equal counts mean an empty ring. Writing starts in slot 5, so the six frames fill slots 5,
    // 6, 7, 0, 1 and 2.
    tap.written = (uint64_t(1) << 32) + 5;
    tap.read = (uint64_t(1) << 32) + 5;
    std::vector<float> in = frames(6, 10), out(12);
    tap.push(in.data(), 6);
    EXPECT_EQ(tap.pull(out.data(), 6), 6u);
    EXPECT_EQ(out, in);
    EXPECT_EQ(tap.ring[2 * ((5 + 5) % 8)], 15.0f); // frame 2^32 + 10 sits in slot (2^32 + 10) mod 8
}

TEST(AudioTap, APullCopiesOnlyWhatItReturns) {
    AudioTap tap;
    tap.init(8);
    std::vector<float> in = frames(2, 1);
    tap.push(in.data(), 2);
    // The 99s mark places that pull() must leave untouched.
    std::vector<float> out(2 * 4, 99.0f);
    EXPECT_EQ(tap.pull(out.data(), 4), 2u);
    EXPECT_EQ(out, (std::vector<float>{1, -1, 2, -2, 99, 99, 99, 99}));
}

// Without init() the pushed frames aren't counted as dropped either.
TEST(AudioTap, AnUninitialisedTapAcceptsAndYieldsNothing) {
    AudioTap tap;
    std::vector<float> in = frames(4, 0), out(8);
    tap.push(in.data(), 4);
    EXPECT_EQ(tap.pull(out.data(), 4), 0u);
    EXPECT_EQ(tap.dropped.load(), 0u);
}
