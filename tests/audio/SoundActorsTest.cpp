/*
 * Puts sound-making actors into a game world, steps it and looks at the voices they hold in the
 * mixer. An actor is built from level properties, linked to its trigger or owner by id, and starts
 * its sound in a later step through the globally connected mixer. The tests then change the
 * trigger, the owner or the voice and step again to see whether the actor stays, leaves or stops
 * its sound. Rockets are the exception: they are heard without a step.
 */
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
        // Clearing the world ends the loops its actors hold, so it comes while the mixer is still
        // connected.
        game.clear();
        ConnectSounds(nullptr);
    }

    template <typename T>
    T* add(ObjectBuilder const& object, ActorIdMap const& links = {}) {
        T* actor = static_cast<T*>(game.addActor(std::make_unique<T>(game, object.get())));
        // Linking turns the ids in the Trigger and Owner properties into actors through this map,
        // so it has to happen before the first step. The game owns the actor; once it may have
        // left the world, tests pass the pointer to game.contains and don't read through it.
        actor->link(links);
        return actor;
    }
    // Gives the two things a sound asks of its owner: a body for the position and an energy for
    // whether it still lives.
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
    // A loop's voice stays valid, so the ambience has no reason to leave.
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
    // With nothing mixed, the voice can't run out by itself. Removing it makes the handle stop
    // playing, which the actor notices in its next step and then leaves.
    mixer.game.removeSound(a->handle.id); // the sound runs out
    step();
    EXPECT_FALSE(game.contains(a));
}

TEST_F(SoundActorsTest, UnknownOrMiscapitalisedNamesNeverSound) {
    // Names are matched with their case: "cricket.wav" exists, "Cricket.wav" doesn't. The second
    // actor has no Sound key at all. Neither is an error; they just never take a voice.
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
    // Copied, because the ambience itself is gone by the time the voice is checked.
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
    // No X or Y was given, so this place was taken from the owner's body while it was still there.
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
    // A loop that finds no voice isn't given up: it stays unstarted and tries again in a later
    // step.
    EXPECT_FALSE(a->started);
    mixer.game.removeSound(busy[0]);
    // Removing only ends the voice; recycling is what makes its channel free for the ambience.
    mixer.recycleFinishedSounds();
    step();
    EXPECT_TRUE(a->handle.playing());
}

TEST_F(SoundActorsTest, TheSoundscapeRemovesItselfAfterKeepaliveAndTheHumGoesOn) {
    auto* s = add<SoundScapePlaybackActor>(
        ObjectBuilder(Class::SoundScapePlaybackActor, 1).with(Key::Script, "loop SaucerBackground1.wav 1, keepalive"));
    step();
    ASSERT_EQ(s->player.channels.size(), 1u);
    // Copied, since the actor and its player leave the world before the last check.
    SoundHandle hum = s->player.channels[0].sound;
    EXPECT_TRUE(hum.playing());
    step();
    EXPECT_TRUE(game.contains(s));
    // The script starts its loop in the first step, the actor is still there after the second and
    // leaves in the third. Leaving this way lets go of the loop without stopping it, unlike an
    // ambience whose owner dies.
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
    // A soundscape counts an owner with exactly 0 energy as alive, where an ambience already ends
    // at 0. The two limits differ, so they can't share one check.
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
    // Clearing stops even a soundscape's loop, which plays on when the soundscape leaves by
    // itself. Both channels are free again without a call to recycle.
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
        // Rendering also updates a placed sound, so it is called here to show that this path
        // doesn't start one before the trigger holds either.
        ambience->render();
        scape->render();
    }
    EXPECT_FALSE(ambience->handle.playing());
    EXPECT_TRUE(scape->player.channels.empty());
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
    trigger->value = true;
    // One step after the trigger turns true is enough for both to start.
    step();
    EXPECT_TRUE(ambience->handle.playing());
    ASSERT_EQ(scape->player.channels.size(), 1u);
    EXPECT_TRUE(scape->player.channels[0].sound.playing());
}

TEST_F(SoundActorsTest, PlacedSoundsAreHeardFromTheirPlaceOrOwnerOnceTheirTriggerHolds) {
    // Heard by a listener at the origin: volume 1.0 is level 0.7 within one
    // distance unit (120) and falls as 1 / distance beyond it; the pan is the
    // share of that distance that lies to the side.
    struct Heard {
        float gain;
        float pan;
    };
    Heard const atTheOrigin{-3.098f, 0};         // 20·log10(0.7)
    Heard const atTheirPlace{-9.215f, 0.989f};   // (240, -36): 2.022 units, nearly all to the right
    Heard const atTheOwner{-15.139f, -1};        // (-480, 0): 4 units to the left, a quarter of 0.7
    Heard const atTheOwnersNewPlace{-9.119f, 0}; // (0, 240): 2 units straight ahead, half of 0.7
    struct Case {
        char const* what;
        std::vector<std::pair<Key, std::string>> properties;
        bool waits;   // for trigger 5
        bool follows; // owner 7
        Heard heard;
    };
    // Each case is run for both kinds of actor. In the last one the owner at (-480, 0) wins over
    // the given place at (240, -36).
    Case const cases[] = {
        {"nothing given", {}, false, false, atTheOrigin},
        {"a place", {{Key::X, "240"}, {Key::Y, "-36"}}, false, false, atTheirPlace},
        {"a place and a trigger", {{Key::X, "240"}, {Key::Y, "-36"}, {Key::Trigger, "5"}}, true, false, atTheirPlace},
        {"a place and an owner", {{Key::X, "240"}, {Key::Y, "-36"}, {Key::Owner, "7"}}, false, true, atTheOwner},
    };
    SetSoundListener({0, 0});
    // Finds the first channel in use, as a serial of 0 means no sounding voice. That is enough
    // because a case starts one voice and the world is cleared after it.
    auto const voice = [&]() -> AudioSubmix::Channel const* {
        for (size_t i = 0; i < mixer.game.channelCount(); ++i)
            if (mixer.game.channel(i).serial != 0)
                return &mixer.game.channel(i);
        return nullptr;
    };
    for (bool const scape : {false, true}) {
        for (Case const& c : cases) {
            std::string const what = std::string(scape ? "soundscape, " : "ambience, ") + c.what;
            // Both links always resolve: only the keys given may make it wait or follow.
            auto* trigger = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game)));
            TestActor* owner = follower({-480, 0}, 5);
            ActorIdMap const links{{5, trigger}, {7, owner}};
            ObjectBuilder object(scape ? Class::SoundScapePlaybackActor : Class::AmbientSound, 1);
            if (scape)
                object.with(Key::Script, "loop cricket.wav 1");
            else
                object.with(Key::Sound, "cricket.wav");
            for (auto const& [key, value] : c.properties)
                object.with(key, value);
            // Both branches are cast to the base class so that they have one type; render() is all
            // that is needed from it later.
            Actor* placed = scape ? static_cast<Actor*>(add<SoundScapePlaybackActor>(object, links))
                                  : static_cast<Actor*>(add<AmbientSound>(object, links));
            if (c.waits) {
                for (int i = 0; i < 3; ++i)
                    step();
                EXPECT_EQ(voice(), nullptr) << what << ": silent while its trigger is false";
                trigger->value = true;
            }
            step();
            AudioSubmix::Channel const* heard = voice();
            ASSERT_NE(heard, nullptr) << what;
            EXPECT_NEAR(heard->gain.value, c.heard.gain, 0.01f) << what;
            EXPECT_NEAR(heard->pan.value, c.heard.pan, 0.01f) << what;
            if (c.follows) {
                owner->body->setPosition({0, 240});
                // The new place is passed on by render(), without a step. It shows in the targets,
                // while the values would move only once chunks are mixed.
                placed->render();
                EXPECT_NEAR(heard->gain.target, atTheOwnersNewPlace.gain, 0.01f) << what << ": it follows";
                EXPECT_NEAR(heard->pan.target, atTheOwnersNewPlace.pan, 0.01f) << what << ": it follows";
            }
            // Ends the voice and removes this case's trigger and owner, so the next case starts
            // from silence.
            game.clear();
        }
    }
}

TEST_F(SoundActorsTest, ARocketStartsWithAWhooshAndAnEngineLoopAtFullVolume) {
    // The listener stands where the rocket starts, so the distance is 0 and no level is lost to
    // it.
    SetSoundListener({100, 100});
    auto rocket = std::make_unique<Rocket>(game, Vector2{100, 100}, Vector2{900, 100});
    rocket->place();
    game.addActor(std::move(rocket));
    // No step is run: placing and adding the rocket is enough to start its sounds.
    int voices = 0, loops = 0;
    for (size_t i = 0; i < mixer.game.channelCount(); ++i) {
        auto const& voice = mixer.game.channel(i);
        if (voice.serial == 0)
            continue;
        ++voices;
        // The loop flag is 0 or 1, so adding it up counts the loops: two voices with a sum of 1
        // are one loop and one sound that plays once.
        loops += voice.loop;
        // Full volume at the listener: the level of one distance unit.
        EXPECT_NEAR(voice.gain.value, -3.098f, 0.001f);
    }
    EXPECT_EQ(voices, 2);
    EXPECT_EQ(loops, 1);
}
