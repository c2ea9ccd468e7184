/*
 * Starts sounds at places in the world and reads the gain and pan that reach the mixer's voices.
 * The sound functions use a mixer and a listener position that are set globally, so the fixture
 * connects its own mixer before each test and disconnects it afterwards. As no chunk is mixed, a
 * voice's value is where it starts and its target is where it is heading.
 */
#include "game/sound/PositionalSound.h"
#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/Sounds.h"
#include "tests/common/DrawCounter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A wired mixer over the generated table; nothing is mixed, so the banks
// need not be open.
class PositionalSoundTest : public testing::Test {
protected:
    AudioMixer mixer;

    void SetUp() override {
        mixer.wire(&soundBank, false);
        ConnectSounds(&mixer);
        // The listener is shared by the whole program and one test moves it, so each test begins
        // with it at the origin.
        SetSoundListener({0, 0});
    }
    void TearDown() override { ConnectSounds(nullptr); }

    // Goes by the channel index and doesn't check that the handle is still playing.
    AudioSubmix::Channel const& voiceOf(SoundHandle h) { return mixer.game.channel(h.id.channel); }
};

} // namespace

TEST_F(PositionalSoundTest, GainAndPanFollowDistanceFromTheListener) {
    struct Case {
        Vector2 position;
        float volume;
        float gain;
        float pan;
    };
    // The level is 0.7 * volume, divided by the distance in units of 120 once that exceeds 1. At
    // (-480, 0) with volume 2 that is 2 * 0.7 / 4 = 0.35, or -9.119 dB. At (60, 0) the level is
    // still full, but the pan is already 60 / 120 = 0.5.
    const Case cases[] = {
        {{0, 0}, 1.0f, -3.098f, 0.0f},   {{60, 0}, 1.0f, -3.098f, 0.5f},    {{240, 0}, 1.0f, -9.119f, 1.0f},
        {{0, 240}, 1.0f, -9.119f, 0.0f}, {{-480, 0}, 2.0f, -9.119f, -1.0f}, {{0, 0}, 0.0f, -60.0f, 0.0f},
    };
    for (Case const& c : cases) {
        SoundHandle h = StartSound(Sounds::Teleport(), false, c.position, c.volume);
        ASSERT_TRUE(h.playing());
        EXPECT_NEAR(voiceOf(h).gain.value, c.gain, 0.001f);
        EXPECT_FLOAT_EQ(voiceOf(h).pan.value, c.pan);
        EXPECT_EQ(voiceOf(h).pan.rate, 0.0f);
    }
}

// The draw depends on the set alone, so the random sequence advances equally whether or not a
// voice can start.
TEST_F(PositionalSoundTest, EveryPlayOfANonEmptySetDrawsOneRandomNumber) {
    struct Case {
        char const* what;
        void (*play)();
        int draws;
    };
    const Case cases[] = {
        {"one-member set",
         [] {
             PlaySound(Sounds::Teleport(), {0, 0}, 1.0f);
         },
         1},
        {"unpositioned", [] { PlaySound(Sounds::Thunder(), 1.0f); }, 1},
        {"started",
         [] {
             StartSound(Sounds::Walk(), false, {0, 0}, 1.0f);
         },
         1},
        {"empty set",
         [] {
             PlaySound(SoundSet{}, {0, 0}, 1.0f);
         },
         0},
        {"id missing from the bank",
         [] {
             static const uint32_t missing[] = {5};
             PlaySound(SoundSet{missing, 1}, {0, 0}, 1.0f);
         },
         1},
        {"no mixer",
         [] {
             // The mixer stays disconnected after this, so this case has to come last.
             ConnectSounds(nullptr);
             PlaySound(Sounds::MachineGun(), {0, 0}, 1.0f);
         },
         1},
    };
    for (Case const& c : cases) {
        DrawCounter draws;
        c.play();
        EXPECT_EQ(draws.count(), c.draws) << c.what;
    }
}

TEST_F(PositionalSoundTest, FullSubmixAndEmptySetGiveEmptyHandles) {
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(StartSound(Sounds::Walk(), false, {0, 0}, 1.0f).playing());
    EXPECT_TRUE(StartSound(Sounds::Walk(), false, {0, 0}, 1.0f).empty());
    // Frees the channels, so the empty handle below can only be due to the empty set.
    mixer.game.stopAllSounds();
    EXPECT_TRUE(StartSound(SoundSet{}, true, {0, 0}, 1.0f).empty());
}

// A handle is a copyable id: stop() ends the voice and empties the handle it was called on, while
// a copy keeps the id and finds that it no longer plays.
TEST_F(PositionalSoundTest, StoppingOneCopyLeavesTheOtherNotPlaying) {
    SoundHandle a = StartSound(Sounds::CarEngineLoop(), true, {0, 0}, 1.0f);
    SoundHandle b = a;
    a.stop();
    EXPECT_TRUE(a.empty());
    EXPECT_FALSE(b.empty());
    EXPECT_FALSE(b.playing());
    b.stop();
    EXPECT_TRUE(b.empty());
}

TEST_F(PositionalSoundTest, DistanceIsMeasuredFromWhereverTheListenerIs) {
    SetSoundListener({1000, 2000});
    struct Case {
        Vector2 position;
        float gain, pan;
    } const cases[] = {
        {{1000, 2000}, -3.098f, 0.0f}, {{1000, 2240}, -9.119f, 0.0f}, {{1000, 1760}, -9.119f, 0.0f},
        {{1240, 2000}, -9.119f, 1.0f}, {{760, 2000}, -9.119f, -1.0f},
    };
    for (Case const& c : cases) {
        SoundHandle h = StartSound(Sounds::Teleport(), false, c.position, 1.0f);
        ASSERT_TRUE(h.playing());
        EXPECT_NEAR(voiceOf(h).gain.value, c.gain, 0.001f) << c.position.x << "," << c.position.y;
        EXPECT_FLOAT_EQ(voiceOf(h).pan.value, c.pan) << c.position.x << "," << c.position.y;
    }
}

TEST_F(PositionalSoundTest, MoveSoundGlidesTheGainAndSetsThePanTarget) {
    SoundHandle h = StartSound(Sounds::CarEngineLoop(), true, {0, 0}, 1.0f);
    MoveSound(h, {240, 0}, 1.0f);
    // Only the target moves. At 60 dB per second the 6 dB down to it would take about 0.1 s of
    // mixing.
    EXPECT_NEAR(voiceOf(h).gain.target, -9.119f, 0.001f);
    EXPECT_NEAR(voiceOf(h).gain.value, -3.098f, 0.001f);
    EXPECT_EQ(voiceOf(h).gain.rate, 60.0f);
    EXPECT_EQ(voiceOf(h).pan.target, 1.0f);
    h.stop();
    MoveSound(h, {0, 0}, 1.0f); // ignored
}
