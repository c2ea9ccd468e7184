/*
 * Plays short test sounds through a wired mixer and compares the device buffer, frame by frame,
 * with values worked out by hand. A sound started on the game submix passes through its voice's
 * pan and gain, the submixes and the limiter, and lands in a buffer of alternating left and right
 * samples. Mixing goes in chunks of 128 frames, so many of the expected numbers depend on where a
 * chunk begins. A finished voice must be recycled before its channel counts as free.
 */
#include "TestBank.h"

#include "Common/audio/AudioTap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MixerTest : public testing::Test {
protected:
    TestBank sounds;
    AudioMixer mixer;
    std::vector<float> out;

    void SetUp() override { mixer.wire(&sounds.bank, false); }

    // The flags come in the order loop, muted, paused: {1, 0, 0} is a loop and {0, 0, 1} a paused
    // voice.
    SoundID play(uint32_t sound, SoundParameters p = {}, SoundFlags flags = {}) {
        return mixer.game.playSound(sound, p, flags);
    }
    void render(uint64_t frames) {
        // Filled with -1 first, so a frame the mixer fails to write can't pass for silence.
        out.assign(2 * frames, -1.0f);
        mixer.refill(out.data(), frames);
    }
    float left(uint64_t frame) const { return out[2 * frame]; }
    float right(uint64_t frame) const { return out[2 * frame + 1]; }
    // Looks the channel up by index alone, so it still shows what a finished voice left behind,
    // such as its last position, until the channel is used again.
    AudioSubmix::Channel const& voice(SoundID id) const { return mixer.game.channel(id.channel); }
};

SoundParameters panned(float pan) {
    SoundParameters p;
    // Value and target are equal, so the pan holds from the first chunk without a glide.
    p.pan = {pan, pan, 1.0f};
    return p;
}

} // namespace

TEST_F(MixerTest, AVoiceReachesTheDeviceThroughBothSubmixGainsAndItsPan) {
    struct Case {
        float pan;
        float left, right;
    };
    // Pan turns down the far side and leaves the near one at full level: 0.5 gives left 1 - 0.5 =
    // 0.5 and right 1. Values past the ends are held there, so -3 sounds like -1.
    const Case cases[] = {{0.0f, 1, 1}, {-1.0f, 1, 0}, {1.0f, 0, 1}, {0.5f, 0.5f, 1}, {-3.0f, 1, 0}};
    for (Case const& c : cases) {
        SoundID id = play(TestBank::Constant, panned(c.pan));
        render(128);
        EXPECT_FLOAT_EQ(left(64), gameToDevice(1000 * c.left)) << c.pan;
        EXPECT_FLOAT_EQ(right(64), gameToDevice(1000 * c.right)) << c.pan;
        // The constant lasts 1000 frames and 128 were played, so without this it would still sound
        // in the next case and add to its level.
        mixer.game.removeSound(id);
        mixer.recycleFinishedSounds();
    }
    SoundID stereo = play(TestBank::Stereo);
    render(16);
    EXPECT_FLOAT_EQ(left(3), gameToDevice(1000));
    EXPECT_FLOAT_EQ(right(3), gameToDevice(2000));
    EXPECT_TRUE(mixer.game.valid(stereo));
}

// The constant lasts 1000 frames. The eighth chunk covers frames 896 to 1023, so the sound ends
// 104 frames into it and the other 24 must be written as zero.
TEST_F(MixerTest, ASoundThatEndsMidChunkLeavesSilenceAfterIt) {
    SoundID id = play(TestBank::Constant);
    render(1024);
    EXPECT_FLOAT_EQ(left(999), gameToDevice(1000));
    for (uint64_t i = 1000; i < 1024; ++i)
        ASSERT_EQ(left(i), 0.0f) << i;
    EXPECT_FALSE(mixer.game.valid(id));
    // The serial drops to 0 when the voice ends, so the id no longer matches, while the position
    // stays where reading stopped.
    EXPECT_EQ(voice(id).serial, 0u);
    EXPECT_EQ(voice(id).position, 1000.0);
    // Finished but not free until the main thread recycles it.
    EXPECT_EQ(mixer.game.freeChannelCount(), 63u);
    mixer.recycleFinishedSounds();
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
}

// The ramp holds the values 0 to 99, so frame 100 reads 0 again and 128 frames leave the position
// at 128 - 100 = 28.
TEST_F(MixerTest, ALoopWrapsInsideTheChunk) {
    SoundID id = play(TestBank::Ramp, {}, {1, 0, 0});
    render(128);
    for (uint64_t i : {0u, 99u, 100u, 127u})
        EXPECT_FLOAT_EQ(left(i), gameToDevice(float(i % 100))) << i;
    EXPECT_EQ(voice(id).position, 28.0);
    EXPECT_TRUE(mixer.game.valid(id));
    // The next chunk starts inside the sound and wraps again at its end.
    render(128);
    for (uint64_t i = 0; i < 128; ++i)
        ASSERT_FLOAT_EQ(left(i), gameToDevice(float((128 + i) % 100))) << i;
    EXPECT_EQ(voice(id).position, 56.0);
}

// A pan of rate 0 jumps to its target at the first chunk and stays there
// through requests of whole chunks, with no step of no length in between.
TEST_F(MixerTest, ARequestOfWholeChunksKeepsARateZeroPanOnItsTarget) {
    SoundParameters p;
    p.pan = {0.0f, 1.0f, 0.0f};
    SoundID id = play(TestBank::Constant, p, {1, 0, 0});
    for (int request = 0; request < 2; ++request) {
        render(1024);
        for (uint64_t i : {0u, 1023u}) {
            // Silent from frame 0 on, because a voice's parameters step before its chunk is mixed,
            // not after.
            EXPECT_EQ(left(i), 0.0f) << request << " " << i;
            EXPECT_FLOAT_EQ(right(i), gameToDevice(1000)) << request << " " << i;
        }
    }
    EXPECT_EQ(voice(id).pan.value, 1.0f);
}

TEST_F(MixerTest, HalfSpeedReadsEachFrameTwiceAndZeroSpeedHolds) {
    SoundParameters half;
    half.speed = {0.5f, 0.5f, 1.0f};
    SoundID slow = play(TestBank::Ramp, half);
    render(8);
    // The source position is rounded down, with no blending between frames: output frame 5 stands
    // at 2.5 and reads 2.
    EXPECT_FLOAT_EQ(left(5), gameToDevice(2));
    EXPECT_EQ(voice(slow).position, 4.0);
    mixer.game.removeSound(slow);
    SoundID both = play(TestBank::StereoRamp, half);
    render(128);
    EXPECT_FLOAT_EQ(left(0), gameToDevice(100));
    EXPECT_FLOAT_EQ(right(0), gameToDevice(200));
    EXPECT_FLOAT_EQ(left(127), gameToDevice(100 + 63));
    EXPECT_FLOAT_EQ(right(127), gameToDevice(200 + 63));
    EXPECT_EQ(voice(both).position, 64.0);
    mixer.game.removeSound(both);

    SoundParameters stopped;
    stopped.speed = {0.0f, 0.0f, 1.0f};
    SoundID held = play(TestBank::Ramp, stopped);
    SoundID heldStereo = play(TestBank::StereoRamp, stopped);
    render(2048);
    // At speed 0 a voice never reaches its end, so it keeps its channel until something removes
    // it.
    EXPECT_TRUE(mixer.game.valid(held));
    EXPECT_EQ(voice(held).position, 0.0);
    EXPECT_TRUE(mixer.game.valid(heldStereo));
    EXPECT_EQ(voice(heldStereo).position, 0.0);
    EXPECT_FLOAT_EQ(left(2000), gameToDevice(100)) << "one source frame over and over";
    EXPECT_FLOAT_EQ(right(2000), gameToDevice(200));
}

TEST_F(MixerTest, PausedVoicesFreezeAndMutedOnesAdvanceUnheard) {
    SoundID paused = play(TestBank::Constant, {}, {0, 0, 1});
    SoundID muted = play(TestBank::Ramp, {}, {0, 1, 0});
    render(1024);
    // At frame 10 the constant would give 1000 and the ramp 10, so zero shows that neither is
    // heard.
    EXPECT_EQ(left(10), 0.0f);
    EXPECT_TRUE(mixer.game.valid(paused));
    EXPECT_EQ(voice(paused).position, 0.0);
    // A muted voice still ends on time.
    EXPECT_FALSE(mixer.game.valid(muted));
}

TEST_F(MixerTest, PausedSubmixesKeepTheirPlace) {
    SoundID id = play(TestBank::Constant);
    mixer.game.paused = 1;
    render(512);
    EXPECT_EQ(left(0), 0.0f);
    EXPECT_EQ(voice(id).position, 0.0);
    // Every node holds the whole request, a paused one too.
    for (AudioSubmix const* node : {static_cast<AudioSubmix*>(&mixer), &mixer.ui, &mixer.music, &mixer.game})
        EXPECT_EQ(node->mixed.size(), 1024u) << node->name;
    // Now the game submix runs but its parent is paused, which must hold the voices below it too.
    mixer.game.paused = 0;
    mixer.paused = 1;
    render(512);
    EXPECT_EQ(left(0), 0.0f);
    EXPECT_EQ(voice(id).position, 0.0);
    mixer.paused = 0;
    render(512);
    EXPECT_FLOAT_EQ(left(0), gameToDevice(1000));
    EXPECT_EQ(voice(id).position, 512.0);
}

TEST_F(MixerTest, AMutedRootIsSilentButEverythingAdvances) {
    AudioTap tap;
    tap.init(4096);
    mixer.tap = &tap;
    // Muting, unlike pausing, lets voices run on, so the constant still ends after its 1000
    // frames.
    mixer.muted = 1;
    SoundID id = play(TestBank::Constant);
    render(1024);
    for (float s : out)
        ASSERT_EQ(s, 0.0f);
    std::vector<float> captured(2048, -1.0f);
    EXPECT_EQ(tap.pull(captured.data(), 1024), 1024u);
    for (float s : captured)
        ASSERT_EQ(s, 0.0f);
    EXPECT_FALSE(mixer.game.valid(id));
    // The tap is local and is destroyed before the fixture's mixer, so the mixer must let go of it
    // here.
    mixer.tap = nullptr;
}

TEST_F(MixerTest, TheTapReceivesTheLimitedMixOnTheSampleScale) {
    AudioTap tap;
    tap.init(256);
    mixer.tap = &tap;
    play(TestBank::Constant);
    render(128);
    std::vector<float> captured(256);
    ASSERT_EQ(tap.pull(captured.data(), 128), 128u);
    // The device buffer is scaled down by 32768 and the tap is not, so a sample of 1000 arrives in
    // the tap as 1000.
    EXPECT_FLOAT_EQ(captured[10], left(10) * 32768.0f);
    mixer.tap = nullptr;
}

TEST_F(MixerTest, VoicesAreHandedOutFromTheTopAndNeverTakenOver) {
    for (int i = 0; i < 64; ++i) {
        SoundID id = play(TestBank::Constant);
        // Channels run from 63 down and serials from 1 up: the first voice is {63, 1}, the last
        // {0, 64}.
        EXPECT_EQ(id.channel, 63 - i);
        EXPECT_EQ(id.serial, uint64_t(i + 1));
    }
    EXPECT_EQ(play(TestBank::Constant), SoundID{});
    EXPECT_EQ(play(TestBank::Count), SoundID{});
    EXPECT_EQ(play(SoundBank::notFound), SoundID{});

    SoundID old{63, 1};
    mixer.game.stopAllSounds();
    EXPECT_FALSE(mixer.game.valid(old));
    SoundID again = play(TestBank::Ramp);
    EXPECT_EQ(again, old); // serials restart after a reset
    // The new sound got the same channel and serial, so the old id now names it. Ids held from
    // before stopAllSounds must be dropped, as they can come to match another sound.
    EXPECT_TRUE(mixer.game.valid(old));
}

TEST_F(MixerTest, WiringNamesTheTreeAndGivesEachNodeItsVoices) {
    struct Node {
        AudioSubmix const* submix;
        char const* name;
        size_t voices;
    } const nodes[] = {
        {&mixer, "master", 8}, {&mixer.ui, "ui", 8}, {&mixer.music, "music", 8}, {&mixer.game, "game", 64}};
    for (Node const& n : nodes) {
        EXPECT_EQ(n.submix->name, n.name);
        EXPECT_EQ(n.submix->bank, &sounds.bank) << n.name;
        ASSERT_EQ(n.submix->channelCount(), n.voices) << n.name;
        EXPECT_EQ(n.submix->freeChannelCount(), n.voices) << n.name;
        for (size_t i = 0; i < n.voices; ++i)
            EXPECT_EQ(n.submix->channel(i).bufferID, AudioSubmix::noBuffer) << n.name << i;
        // Requests of up to 4096 frames never allocate on the audio thread.
        EXPECT_GE(n.submix->mixed.capacity(), 8192u) << n.name;
        EXPECT_EQ(n.submix->scratch.size(), 256u) << n.name;
    }
    EXPECT_EQ(mixer.children, (std::vector<AudioSubmix*>{&mixer.ui, &mixer.music, &mixer.game}));
    EXPECT_EQ(mixer.muted, 0);
    AudioMixer muted;
    muted.wire(&sounds.bank, true);
    EXPECT_EQ(muted.muted, 1);
}

TEST_F(MixerTest, ChangingAPlayingSound) {
    SoundID id = play(TestBank::Constant);
    // The second value asks for a glide, so the gain still reads 0 until mixing steps it. A rate
    // of 0 is replaced by 60 dB per second.
    mixer.game.setSoundGain(id, {-20.0f, true, 0.0f});
    EXPECT_EQ(voice(id).gain.rate, 60.0f);
    EXPECT_EQ(mixer.game.getSoundGain(id), 0.0f);
    mixer.game.setSoundGain(id, {-12.0f, false, 30.0f});
    EXPECT_EQ(mixer.game.getSoundGain(id), -12.0f);
    EXPECT_EQ(voice(id).gain.rate, 30.0f);
    render(1);
    EXPECT_FLOAT_EQ(left(0), gameToDevice(1000 * GainToLinear(-12.0f)));

    mixer.game.setSoundParameter(id, SoundParameterType::Pan, {1.0f, false});
    render(1);
    EXPECT_EQ(left(0), 0.0f);

    EXPECT_TRUE(mixer.game.removeSound(id));
    EXPECT_FALSE(mixer.game.removeSound(id));
    // A voice that is gone reads as -60 dB, the level that converts to a linear gain of 0.
    EXPECT_EQ(mixer.game.getSoundGain(id), -60.0f);
}

TEST_F(MixerTest, AGainRampIsHeardChunkByChunk) {
    SoundParameters p;
    p.gain = {0.0f, -60.0f, 1000.0f}; // 2.9 dB per chunk
    SoundID id = play(TestBank::Ramp, p, {1, 0, 0});
    render(256);
    // The gain steps before its chunk is mixed and is constant within it: frames 0 to 127 are
    // already at -2.9 dB, the next 128 at -5.8 dB.
    float first = GainToLinear(0.0f - 1000.0f * 128.0f / 44100.0f);
    float second = GainToLinear(0.0f - 2000.0f * 128.0f / 44100.0f);
    EXPECT_NEAR(left(50), gameToDevice(50 * first), 1e-7f);
    EXPECT_NEAR(left(178), gameToDevice(78 * second), 1e-7f);
    EXPECT_TRUE(mixer.game.valid(id));
}

// Every parameter of a playing voice takes one step per chunk; a paused
// voice's stay where they are.
TEST_F(MixerTest, AVoicesParametersStepOncePerChunkUnlessPaused) {
    SoundParameters p;
    // Speed and pan take their rate as seconds per unit, the two filters as octaves per second.
    p.speed = {1.0f, 0.5f, 1.0f};
    p.pan = {0.0f, 1.0f, 1.0f};
    p.lowpass = {20000.0f, 1000.0f, 10.0f};
    p.highpass = {20.0f, 200.0f, 10.0f};
    SoundID playing = play(TestBank::Constant, p, {1, 0, 0});
    SoundID paused = play(TestBank::Constant, p, {1, 0, 1});
    render(128);
    float const dt = 128.0f / 44100.0f;
    EXPECT_NEAR(voice(playing).speed.value, 1.0f - dt, 1e-6f);
    EXPECT_NEAR(voice(playing).pan.value, dt, 1e-6f);
    // Ten octaves a second for 2.9 ms is 0.029 of an octave: 20000 Hz falls to about 19602, and 20
    // Hz rises to about 20.41.
    EXPECT_NEAR(voice(playing).lowpass.value, 20000.0f * std::exp2(-10.0f * dt), 0.05f);
    EXPECT_NEAR(voice(playing).highpass.value, 20.0f * std::exp2(10.0f * dt), 0.0001f);
    EXPECT_EQ(voice(paused).speed.value, 1.0f);
    EXPECT_EQ(voice(paused).pan.value, 0.0f);
    EXPECT_EQ(voice(paused).lowpass.value, 20000.0f);
    EXPECT_EQ(voice(paused).highpass.value, 20.0f);
}

// The wired limiter holds a mix too loud for the device at 32600 and lets go
// within its 10 ms release once the peak has passed.
TEST_F(MixerTest, TheWiredLimiterHoldsPeaksAt32600ThenLetsGo) {
    SoundParameters loud;
    // 45 dB multiplies by about 178, so the two voices add up to nearly 179000 before the limiter.
    // At frame 1000 the loud one ends and the loop goes on alone at 1000.
    loud.gain = {45.0f, 45.0f, 60.0f};
    play(TestBank::Constant, loud);
    play(TestBank::Constant, {}, {1, 0, 0});
    render(1536);
    for (uint64_t i : {0u, 500u, 999u}) {
        EXPECT_FLOAT_EQ(left(i), 32600.0f / 32768.0f) << i;
        EXPECT_FLOAT_EQ(right(i), 32600.0f / 32768.0f) << i;
    }
    // With a 10 ms release the reduction from this peak lasts 31 frames.
    EXPECT_LT(left(1000), 0.8f * gameToDevice(1000)) << "still held down just after the peak";
    EXPECT_LT(left(1020), gameToDevice(1000));
    EXPECT_FLOAT_EQ(left(1045), gameToDevice(1000)) << "free again";
}
