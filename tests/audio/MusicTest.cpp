#include "game/sound/Music.h"
#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/UISound.h"

#include <gtest/gtest.h>

namespace {

namespace S = Assets::Sound;

// The music player on a wired mixer over the generated table. The banks are
// not open: the mixer still advances and ramps voices, it just reads nothing.
class MusicTest : public testing::Test {
protected:
    AudioMixer mixer;
    Music music;
    std::vector<float> out = std::vector<float>(2 * 1024);

    void SetUp() override {
        mixer.wire(&soundBank, false);
        music.submix = &mixer.music;
        ConnectSounds(&mixer);
    }
    void TearDown() override { ConnectSounds(nullptr); }

    // One frame of the shell: the request, the update, then about 1/60 s of mixing.
    void frame(MusicTrack track) {
        music.play(track);
        music.update();
        mixer.refill(out.data(), 735);
    }
    uint32_t playingBuffer() const { return mixer.music.channel(music.current.voice.channel).bufferID; }
    float gain() const { return mixer.music.getSoundGain(music.current.voice); }
};

const MusicTrack theme{S::music_theme, 0.5f, true};
const MusicTrack briefing{S::music_predmisi, 0.5f, false};

} // namespace

TEST_F(MusicTest, ANewTrackStartsOnceTheOldOneHasFadedOut) {
    frame(theme);
    SoundID first = music.current.voice;
    for (int i = 0; i < 10; ++i)
        frame(theme);
    EXPECT_EQ(music.current.voice, first); // asking again never restarts
    EXPECT_NEAR(gain(), -6.0206f, 0.001f);

    int frames = 0;
    while (music.current.track.sound != S::music_predmisi && frames < 200) {
        frame(briefing);
        ++frames;
    }
    // From −6 dB to −60 dB at 60 dB per second: about 0.9 s, 54 frames.
    EXPECT_NEAR(frames, 54, 2);
    EXPECT_FALSE(mixer.music.valid(first));
    EXPECT_EQ(playingBuffer(), soundBank.lookup(S::music_predmisi));
    for (int i = 0; i < 5; ++i)
        frame(briefing);
    EXPECT_NEAR(gain(), -6.0206f, 0.001f); // risen within a few frames
}

TEST_F(MusicTest, ATrackAskedForAgainDuringItsFadeComesBack) {
    frame(theme);
    for (int i = 0; i < 10; ++i)
        frame(briefing);
    float faded = gain();
    EXPECT_LT(faded, -10.0f);
    // The first request only takes it back as the wanted track; from the
    // second on it rises again at its fade rate.
    for (int i = 0; i < 3; ++i)
        frame(theme);
    EXPECT_NEAR(gain(), faded + 1.0f, 0.01f);
    EXPECT_EQ(music.current.track.sound, S::music_theme);
    EXPECT_EQ(music.requested.track.sound, S::music_theme);
}

TEST_F(MusicTest, StopCutsAtOnceAndForgetsWhatWasPending) {
    frame(theme);
    frame(briefing);
    SoundID playing = music.current.voice;
    music.stop();
    EXPECT_FALSE(mixer.music.valid(playing));
    EXPECT_EQ(music.requested.track.sound, MusicTrack::none);
    frame(briefing); // the empty current voice reads as silent: starts at once
    EXPECT_EQ(music.current.track.sound, S::music_predmisi);
    EXPECT_TRUE(mixer.music.valid(music.current.voice));
}

TEST_F(MusicTest, AZeroVolumeTrackStaysSilent) {
    frame({S::music_misevyhrana, 0.0f, false});
    for (int i = 0; i < 5; ++i)
        frame({S::music_misevyhrana, 0.0f, false});
    EXPECT_TRUE(mixer.music.valid(music.current.voice));
    EXPECT_EQ(gain(), -60.0f);
}

TEST_F(MusicTest, AskingForNoTrackNeverStopsTheMusic) {
    frame(theme);
    frame({});
    EXPECT_EQ(music.current.track.sound, S::music_theme);
    EXPECT_TRUE(mixer.music.valid(music.current.voice));
}

TEST_F(MusicTest, MenuSoundsTakeVoicesOfTheInterfaceSubmix) {
    UISound::hot();
    UISound::press();
    EXPECT_EQ(mixer.ui.freeChannelCount(), 6u);
    EXPECT_EQ(mixer.ui.channel(7).bufferID, soundBank.lookup(S::MenuBlip));
    EXPECT_EQ(mixer.ui.channel(6).bufferID, soundBank.lookup(S::MenuClick));
    EXPECT_NEAR(mixer.ui.channel(7).gain.value, -4.4369745f, 1e-5f);
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
}

TEST_F(MusicTest, ANewTrackRisesFromSilenceToItsLevelAtTwoThousandDecibelsASecond) {
    for (MusicTrack const& track : {theme, briefing}) {
        SCOPED_TRACE(track.sound);
        music.stop();
        music.play(track);
        music.update();
        ASSERT_TRUE(mixer.music.valid(music.current.voice));
        AudioSubmix::Channel const& voice = mixer.music.channel(music.current.voice.channel);
        EXPECT_EQ(voice.bufferID, soundBank.lookup(track.sound));
        EXPECT_EQ(voice.loop, track.loop ? 1 : 0);
        EXPECT_EQ(voice.gain.value, -60.0f);
        EXPECT_NEAR(voice.gain.target, -6.0206f, 0.001f);
        EXPECT_EQ(voice.gain.rate, 2000.0f);
        EXPECT_EQ(voice.pan.value, 0.0f);
        EXPECT_EQ(voice.pan.target, 0.0f);
        EXPECT_EQ(voice.speed.value, 1.0f);
        EXPECT_EQ(voice.lowpass.value, 20000.0f);
        EXPECT_EQ(voice.highpass.value, 20.0f);
        // A third of the way up after one frame's worth of mixing, at its level after the second.
        mixer.refill(out.data(), 735);
        EXPECT_NEAR(gain(), -60.0f + 2000.0f / 60, 0.5f);
        mixer.refill(out.data(), 735);
        EXPECT_NEAR(gain(), -6.0206f, 0.001f);
    }
}
