#include "TestBank.h"

#include "Common/audio/SteadyAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Counts what it is asked for and remembers the largest request.
struct CountingSource : AudioSource {
    uint64_t frames = 0;
    uint64_t largest = 0;

    void refill(float* out, uint64_t frameCount) override {
        std::fill(out, out + 2 * frameCount, 0.0f);
        frames += frameCount;
        largest = std::max(largest, frameCount);
    }
};

} // namespace

TEST(SteadyAudioOutput, TakesAsMuchSoundAsTheClockHasMovedOnWithoutDrifting) {
    struct Case {
        double step;
        uint64_t framesPerStep;
    };
    // An hour of sixtieths, and steps longer than a device's buffer.
    Case const cases[] = {{1.0 / 60.0, 735}, {0.1, 4410}};
    for (Case const& c : cases) {
        CountingSource source;
        SteadyAudioOutput output;
        output.source = &source;
        double now = 0;
        for (uint64_t frame = 1; frame <= 216000; ++frame) {
            now += c.step;
            output.advanceTo(now);
            ASSERT_EQ(source.frames, frame * c.framesPerStep) << c.step << " at frame " << frame;
        }
        EXPECT_EQ(output.framesTaken(), source.frames);
        EXPECT_LE(source.largest, 1024u) << c.step;
        // A clock that stands still takes nothing.
        output.advanceTo(now);
        EXPECT_EQ(source.frames, 216000 * c.framesPerStep) << c.step;
    }
}

TEST(SteadyAudioOutput, ASoundEndsAtTheFirstFrameThatReachesItsLength) {
    TestBank sounds;
    AudioMixer mixer;
    mixer.wire(&sounds.bank, false);
    SteadyAudioOutput output;
    output.source = &mixer;
    // 1000 frames: more than one sixtieth of a second (735), less than two.
    SoundID id = mixer.game.playSound(TestBank::Constant, {}, {});
    output.advanceTo(1.0 / 60.0);
    EXPECT_TRUE(mixer.game.valid(id));
    output.advanceTo(2.0 / 60.0);
    EXPECT_FALSE(mixer.game.valid(id));
}
