#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/SoundScapePlaybackActor.h"
#include "game/strikes/Rocket.h"
#include "tests/triggers/TriggerWorld.h"
#include "tests/world/TestActors.h"

#include <gtest/gtest.h>

namespace {

using Key = LevelData::PropertyKey;

// A world with a wired mixer; nothing is mixed, voices end when a test says so.
class SoundActorsTest : public testing::Test {
protected:
    AudioMixer mixer;
    Game game;

    void SetUp() override {
        mixer.wire(&soundBank, false);
        ConnectSounds(&mixer);
    }
    void TearDown() override {
        game.clear();
        ConnectSounds(nullptr);
    }

    template <typename T>
    T* add(ObjectBuilder const& object, ActorIdMap const& links = {}) {
        T* actor = static_cast<T*>(game.addActor(std::make_unique<T>(game, object.get())));
        actor->link(links);
        return actor;
    }
    TestActor* follower(Vector2 at, float energy) {
        TestActor* a = addTestActor(game);
        a->giveBody(BodyMaterial(0), at);
        a->energy = std::make_unique<EnergyNormal>(energy);
        return a;
    }
    void step() { game.updateStep(); }
};

} // namespace

TEST_F(SoundActorsTest, ALoopingAmbienceStartsAtOnceAndPlaysOn) {
    auto* a = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 1)
                                    .with(Key::Sound, "AtmoGrass02.wav")
                                    .with(Key::Loop, "1")
                                    .with(Key::X, "240")
                                    .with(Key::Y, "0"));
    step();
    ASSERT_TRUE(a->handle.playing());
    EXPECT_EQ(mixer.game.channel(a->handle.id.channel).bufferID, soundBank.lookup(Assets::Sound::AtmoGrass02));
    EXPECT_EQ(mixer.game.channel(a->handle.id.channel).loop, 1);
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_TRUE(game.contains(a));
}

TEST_F(SoundActorsTest, AOneShotLeavesTheWorldAfterItEnds) {
    auto* a = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "cricket.wav"));
    step();
    ASSERT_TRUE(a->handle.playing());
    EXPECT_EQ(mixer.game.channel(a->handle.id.channel).loop, 0); // without a Loop key it plays once
    step();
    EXPECT_TRUE(game.contains(a));
    mixer.game.removeSound(a->handle.id); // the sound runs out
    step();
    EXPECT_FALSE(game.contains(a));
}

TEST_F(SoundActorsTest, UnknownOrMiscapitalisedNamesNeverSound) {
    auto* a =
        add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "Cricket.wav").with(Key::Loop, "1"));
    auto* b = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 2));
    step();
    step();
    EXPECT_TRUE(a->handle.empty());
    EXPECT_TRUE(b->handle.empty());
    EXPECT_TRUE(game.contains(a));
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
}

TEST_F(SoundActorsTest, AFollowedActorDyingAtZeroEndsTheAmbience) {
    TestActor* owner = follower({100, 0}, 5);
    auto* a = add<AmbientSound>(
        ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "rain2.wav").with(Key::Loop, "1").with(Key::Owner, "7"),
        {{7, owner}});
    step();
    SoundHandle h = a->handle;
    ASSERT_TRUE(h.playing());
    owner->energy->setValue(0);
    step();
    EXPECT_FALSE(h.playing());
    EXPECT_FALSE(game.contains(a));
}

TEST_F(SoundActorsTest, AnAmbienceOutlivesItsOwnerLeavingAtItsLastPlace) {
    TestActor* owner = follower({360, 0}, 5);
    auto* a = add<AmbientSound>(
        ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "rain2.wav").with(Key::Loop, "1").with(Key::Owner, "7"),
        {{7, owner}});
    step();
    game.removeActor(owner);
    step();
    EXPECT_EQ(a->followed, nullptr);
    EXPECT_EQ(a->position, Vector2(360, 0));
    EXPECT_TRUE(a->handle.playing());
}

TEST_F(SoundActorsTest, ALoopWaitsForAFreeVoice) {
    std::vector<SoundID> busy;
    for (int i = 0; i < 64; ++i)
        busy.push_back(mixer.game.playSound(0, {}, {1, 0, 0}));
    auto* a = add<AmbientSound>(
        ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "cricket.wav").with(Key::Loop, "true"));
    step();
    EXPECT_FALSE(a->started);
    mixer.game.removeSound(busy[0]);
    mixer.recycleFinishedSounds();
    step();
    EXPECT_TRUE(a->handle.playing());
}

TEST_F(SoundActorsTest, TheSoundscapeRemovesItselfAfterKeepaliveAndTheHumGoesOn) {
    auto* s = add<SoundScapePlaybackActor>(
        ObjectBuilder(Class::SoundScapePlaybackActor, 1).with(Key::Script, "loop SaucerBackground1.wav 1, keepalive"));
    step();
    ASSERT_EQ(s->player.channels.size(), 1u);
    SoundHandle hum = s->player.channels[0].sound;
    EXPECT_TRUE(hum.playing());
    step();
    EXPECT_TRUE(game.contains(s));
    step();
    EXPECT_FALSE(game.contains(s));
    EXPECT_TRUE(hum.playing());
}

TEST_F(SoundActorsTest, ASoundscapeEndsWhenItsOwnerFallsBelowZeroNotAtZero) {
    TestActor* owner = follower({0, 0}, 5);
    auto* s = add<SoundScapePlaybackActor>(ObjectBuilder(Class::SoundScapePlaybackActor, 1)
                                               .with(Key::Script, "loop SaucerBackground2.wav 1")
                                               .with(Key::Owner, "7"),
                                           {{7, owner}});
    step();
    owner->energy->setValue(0);
    step();
    EXPECT_TRUE(game.contains(s));
    owner->energy->setValue(-0.5f);
    step();
    EXPECT_FALSE(game.contains(s));
    EXPECT_EQ(mixer.game.freeChannelCount(), 63u); // its loop plays on
}

TEST_F(SoundActorsTest, TheWorldBeingClearedEndsEveryLoop) {
    add<SoundScapePlaybackActor>(
        ObjectBuilder(Class::SoundScapePlaybackActor, 1).with(Key::Script, "loop SaucerBackground1.wav 1"));
    add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 2).with(Key::Sound, "rain2.wav").with(Key::Loop, "1"));
    step();
    EXPECT_EQ(mixer.game.freeChannelCount(), 62u);
    game.clear();
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
}

TEST_F(SoundActorsTest, AmbienceAndSoundscapeWaitSilentForTheirTrigger) {
    auto* trigger = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game)));
    ActorIdMap links{{5, trigger}};
    auto* ambience = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 1)
                                           .with(Key::Sound, "rain2.wav")
                                           .with(Key::Loop, "1")
                                           .with(Key::Trigger, "5"),
                                       links);
    auto* scape = add<SoundScapePlaybackActor>(ObjectBuilder(Class::SoundScapePlaybackActor, 2)
                                                   .with(Key::Script, "loop SaucerBackground1.wav 1")
                                                   .with(Key::Trigger, "5"),
                                               links);
    for (int i = 0; i < 5; ++i) {
        step();
        ambience->render();
        scape->render();
    }
    EXPECT_FALSE(ambience->handle.playing());
    EXPECT_TRUE(scape->player.channels.empty());
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
    trigger->value = true;
    step();
    EXPECT_TRUE(ambience->handle.playing());
    ASSERT_EQ(scape->player.channels.size(), 1u);
    EXPECT_TRUE(scape->player.channels[0].sound.playing());
}

TEST_F(SoundActorsTest, PlacedSoundsReadTheirPlaceLinksAndLoopOrTakeTheDefaults) {
    auto* bare = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 1).with(Key::Sound, "cricket.wav"));
    auto* bareScape = add<SoundScapePlaybackActor>(ObjectBuilder(Class::SoundScapePlaybackActor, 2));
    for (PlacedSound const* s : {static_cast<PlacedSound const*>(bare), static_cast<PlacedSound const*>(bareScape)}) {
        EXPECT_EQ(s->position, Vector2(0, 0));
        EXPECT_EQ(s->triggerLink, 0);
        EXPECT_EQ(s->followedLink, 0);
    }
    EXPECT_FALSE(bare->loop);

    auto* full = add<AmbientSound>(ObjectBuilder(Class::AmbientSound, 3)
                                       .with(Key::Sound, "cricket.wav")
                                       .with(Key::X, "240")
                                       .with(Key::Y, "-36")
                                       .with(Key::Loop, "1")
                                       .with(Key::Trigger, "5")
                                       .with(Key::Owner, "7"));
    auto* fullScape = add<SoundScapePlaybackActor>(ObjectBuilder(Class::SoundScapePlaybackActor, 4)
                                                       .with(Key::X, "240")
                                                       .with(Key::Y, "-36")
                                                       .with(Key::Trigger, "5")
                                                       .with(Key::Owner, "7"));
    for (PlacedSound const* s : {static_cast<PlacedSound const*>(full), static_cast<PlacedSound const*>(fullScape)}) {
        EXPECT_EQ(s->position, Vector2(240, -36));
        EXPECT_EQ(s->triggerLink, 5);
        EXPECT_EQ(s->followedLink, 7);
    }
    EXPECT_TRUE(full->loop);
}

TEST_F(SoundActorsTest, ARocketStartsWithAWhooshAndAnEngineLoopAtFullVolume) {
    SetSoundListener({100, 100});
    auto rocket = std::make_unique<Rocket>(game, Vector2{100, 100}, Vector2{900, 100});
    rocket->place();
    game.addActor(std::move(rocket));
    int voices = 0, loops = 0;
    for (size_t i = 0; i < mixer.game.channelCount(); ++i) {
        auto const& voice = mixer.game.channel(i);
        if (voice.serial == 0)
            continue;
        ++voices;
        loops += voice.loop;
        // Full volume at the listener: the level of one distance unit.
        EXPECT_NEAR(voice.gain.value, -3.098f, 0.001f);
    }
    EXPECT_EQ(voices, 2);
    EXPECT_EQ(loops, 1);
}
