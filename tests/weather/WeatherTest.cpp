#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Common/Slice.h"
#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/effects/FX.h"
#include "game/effects/FXList.h"
#include "game/sound/SoundOutput.h"
#include "game/weather/Cloud.h"
#include "game/weather/Rainbow.h"
#include "game/weather/Thunder.h"
#include "game/weather/WeatherBuilder.h"
#include "game/weather/WeatherEffect.h"
#include "tests/triggers/TriggerWorld.h"
#include "tests/world/TestWorld.h"

namespace {

using Key = LevelData::PropertyKey;

struct Sky : ::testing::Test, TestWorld {
    Sky() : TestWorld({800, 600}) {}

    Actor* make(ObjectBuilder const& builder, Variant variant = 0) {
        LevelData::Object object = builder.get();
        object.variant = variant;
        Actor* a = game.addActor(createWeatherActor(game, object));
        byId[int(object.id)] = a;
        return a;
    }
    int flashes() {
        int n = 0;
        for (FX const& fx : game.fx->effects)
            n += fx.kind == FXKind::Flash;
        return n;
    }
};

TEST_F(Sky, BuildsEachSkyClassAndNothingElse) {
    struct Case {
        Class cls;
        ActorKind kind;
    } const cases[] = {
        {Class::Cloud, ActorKind::Cloud},
        {Class::Rainbow, ActorKind::Rainbow},
        {Class::Thunderstorm, ActorKind::Thunderstorm},
        {Class::WeatherEffectRain, ActorKind::WeatherEffect},
        {Class::WeatherEffectSnow, ActorKind::WeatherEffect},
        {Class::Wind, ActorKind::Wind},
    };
    for (Case const& c : cases) {
        auto a = createWeatherActor(game, ObjectBuilder(c.cls, 1).get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->kind(), c.kind);
    }
    EXPECT_EQ(createWeatherActor(game, ObjectBuilder(Class::Barrel, 1).get()), nullptr);
    auto snow = createWeatherActor(game, ObjectBuilder(Class::WeatherEffectSnow, 1).get());
    EXPECT_EQ(static_cast<WeatherEffect&>(*snow).getType(), WeatherEffect::Snow);
    EXPECT_EQ(static_cast<WeatherEffect&>(*snow).getParticleCount(), 40u);
}

TEST_F(Sky, CloudDriftsWithTheWindAndComesBackFromTheOppositeEdge) {
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindX, "20").with(Key::WindY, "0"));
    auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({790, 300}), 178));
    link();
    Vector2 const margin = cloud->getMargin();
    ASSERT_GT(margin.x, 0);

    step(60);
    EXPECT_NEAR(cloud->getPosition().x, 810, 0.05);
    EXPECT_FLOAT_EQ(cloud->getPosition().y, 300);

    // Out past the right edge by its margin, it reappears beyond the left one.
    int const stepsOut = int(std::ceil((margin.x + 800 - 810) / 20 * 60)) + 2;
    step(stepsOut);
    EXPECT_LT(cloud->getPosition().x, 0);
    EXPECT_NEAR(cloud->getPosition().x, -margin.x, 20.0 / 60 * 3);
}

// Out over the left edge it comes back beyond the right one; out over the
// bottom, beyond the top.
TEST_F(Sky, CloudDriftingLeftOrDownComesBackBeyondTheOppositeEdge) {
    {
        make(ObjectBuilder(Class::Wind, 1).with(Key::WindX, "-600"));
        auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({0, 300}), 178));
        link();
        float const mx = cloud->getMargin().x;
        step(int(std::ceil(mx / 10)) + 1);
        EXPECT_GT(cloud->getPosition().x, 800 + mx - 10 * 2);
        EXPECT_LE(cloud->getPosition().x, 800 + mx);
        EXPECT_FLOAT_EQ(cloud->getPosition().y, 300);
    }
    game.clear();
    byId.clear();
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindY, "600"));
    auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, 600}), 179));
    link();
    float const my = cloud->getMargin().y;
    step(int(std::ceil(my / 10)) + 1);
    EXPECT_LT(cloud->getPosition().y, -my + 10 * 2);
    EXPECT_GE(cloud->getPosition().y, -my);
    EXPECT_FLOAT_EQ(cloud->getPosition().x, 100);

    // A gentle wind of 20 down, a third of a unit a step, carries it round too.
    game.clear();
    byId.clear();
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindY, "20"));
    auto* slow = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, 600 + my - 0.5f}), 179));
    link();
    step(3);
    EXPECT_LT(slow->getPosition().y, 0);
    EXPECT_NEAR(slow->getPosition().y, -my, 20.0 / 60 * 3);
}

// Along an axis the wind does not blow, a cloud found beyond the top or left
// edge counts as drifting back and is set beyond the opposite edge.
TEST_F(Sky, CloudBeyondTheTopOrLeftWithoutWindAlongThatAxisIsSetBeyondTheOppositeEdge) {
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindX, "60"));
    auto* high = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, -2000}), 178));
    link();
    step();
    EXPECT_FLOAT_EQ(high->getPosition().y, 600 + high->getMargin().y);
    game.clear();
    byId.clear();
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindY, "60"));
    auto* left = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({-2000, 100}), 178));
    link();
    step();
    EXPECT_FLOAT_EQ(left->getPosition().x, 800 + left->getMargin().x);

    // Only beyond the margin: one lying exactly on it stays.
    Vector2 const m = left->getMargin();
    game.clear();
    byId.clear();
    make(ObjectBuilder(Class::Wind, 1));
    auto* edge = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({-m.x, -m.y}), 178));
    link();
    step();
    EXPECT_EQ(edge->getPosition(), Vector2(-m.x, -m.y));

    // Beyond the right or bottom edge, only a wind along that axis carries it round.
    for (Vector2 wind : {Vector2(0, 60), Vector2(60, 0)}) {
        game.clear();
        byId.clear();
        make(ObjectBuilder(Class::Wind, 1)
                 .with(Key::WindX, std::to_string(int(wind.x)))
                 .with(Key::WindY, std::to_string(int(wind.y))));
        Vector2 const far{800 + m.x + 500, 600 + m.y + 500};
        auto* beyond = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at(far), 178));
        link();
        step();
        if (wind.x == 0)
            EXPECT_EQ(beyond->getPosition().x, far.x);
        else
            EXPECT_EQ(beyond->getPosition().y, far.y);
    }

    // A gentle wind of 20 down and right: one above the top drifts in, and one
    // reaching exactly its margin beyond the right edge is not yet carried round.
    game.clear();
    byId.clear();
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindX, "20").with(Key::WindY, "20"));
    float const v = 20 * dt();
    float x = 800 + m.x - v;
    for (int i = 0; i < 100 && x + v - m.x != 800; ++i)
        x = std::nextafter(x, x + v - m.x > 800 ? -1e9f : 1e9f);
    ASSERT_EQ(x + v - m.x, 800);
    Vector2 const start{x, -m.y - 100};
    auto* drifting = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at(start), 178));
    link();
    step();
    EXPECT_EQ(drifting->getPosition(), start + Vector2(v, v));
}

TEST_F(Sky, CloudMovingUpWrapsToBelowTheLevel) {
    make(ObjectBuilder(Class::Wind, 1).with(Key::WindY, "-600"));
    auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, 0}), 179));
    link();
    float const my = cloud->getMargin().y;
    int const n = int(std::ceil(my / 10)) + 1;
    step(n);
    EXPECT_GT(cloud->getPosition().y, 600);
}

TEST_F(Sky, CloudsWithoutWindNeverMove) {
    auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, 200}), 178));
    link();
    step(300);
    EXPECT_EQ(cloud->getPosition(), Vector2(100, 200));
    EXPECT_EQ(cloud->nextThinkTime, -1) << "a windless cloud thinks once and never again";
}

TEST_F(Sky, CloudStopsWhenItsWindLeaves) {
    Actor* wind = make(ObjectBuilder(Class::Wind, 1).with(Key::WindX, "60"));
    auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at({100, 200}), 178));
    link();
    step(10);
    game.removeActor(wind);
    step(1);
    float const x = cloud->getPosition().x;
    step(60);
    EXPECT_FLOAT_EQ(cloud->getPosition().x, x);
}

TEST_F(Sky, StormFlashesOnlyWhileItsTriggerHoldsAndThunderFollows) {
    auto* trigger = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game)));
    byId[5] = trigger;
    make(ObjectBuilder(Class::Thunderstorm, 1).with(Key::FlashInterval, "0.5").with(Key::Trigger, "5"));
    link();

    step(600);
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(count(ActorKind::Thunder), 0);

    trigger->value = true;
    int flashCount = 0;
    for (int i = 0; i < 1200; ++i) {
        int const before = flashes();
        game.updateStep();
        if (flashes() > before) {
            ++flashCount;
            // Each flash brings a thunder due 1 to 2 s later.
            bool found = false;
            for (auto& a : game.actors)
                if (a->kind() == ActorKind::Thunder) {
                    auto& t = static_cast<Thunder&>(*a);
                    if (t.getStartTime() == game.timer.time) {
                        found = true;
                        EXPECT_GE(t.getDelay(), 1.0f);
                        EXPECT_LE(t.getDelay(), 2.0f);
                    }
                }
            EXPECT_TRUE(found);
        }
    }
    // 20 s at one flash per half second on average.
    EXPECT_GT(flashCount, 20);
    EXPECT_LT(flashCount, 70);

    // Thunders end after their rumble.
    trigger->value = false;
    step(150);
    EXPECT_EQ(count(ActorKind::Thunder), 0);
}

// Once its trigger leaves the world the storm rages on its own; one made
// without an interval flashes about once a second.
TEST_F(Sky, StormWhoseTriggerLeavesFlashesFreelyAboutOnceASecond) {
    auto* trigger = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game)));
    byId[5] = trigger;
    make(ObjectBuilder(Class::Thunderstorm, 1).with(Key::Trigger, "5"));
    link();
    step(120);
    EXPECT_EQ(flashes(), 0);
    game.removeActor(trigger);
    step(1);
    int flashCount = 0;
    for (int i = 0; i < 3600; ++i) {
        int const before = flashes();
        game.updateStep();
        flashCount += flashes() > before;
    }
    // 60 s at one flash a second on average.
    EXPECT_GT(flashCount, 35);
    EXPECT_LT(flashCount, 90);
}

// How far beyond the edges a cloud and its shadow, 13 times enlarged and
// offset by the altitude, can still be seen.
TEST_F(Sky, CloudMarginCoversItsShadowAtItsAltitude) {
    for (Variant v : {Variant(178), Variant(179)}) {
        Slice const* cloudSlice = Cloud::cloudSlice(v, false);
        Slice const* shadowSlice = Cloud::cloudSlice(v, true);
        ASSERT_NE(cloudSlice, nullptr);
        ASSERT_NE(shadowSlice, nullptr);
        for (float altitude : {0.0f, 3.0f}) {
            auto* cloud = static_cast<Cloud*>(
                make(ObjectBuilder(Class::Cloud, 2).at({100, 200}).with(Key::Altitude, std::to_string(altitude)), v));
            Vector2 const expected{
                std::max(float(shadowSlice->sourceWidth) * 13 + altitude * 250, float(cloudSlice->sourceWidth) * 5),
                std::max(float(shadowSlice->sourceHeight) * 13 + altitude * 400, float(cloudSlice->sourceHeight) * 5)};
            EXPECT_FLOAT_EQ(cloud->getMargin().x, expected.x) << int(v) << " at " << altitude;
            EXPECT_FLOAT_EQ(cloud->getMargin().y, expected.y) << int(v) << " at " << altitude;
        }
    }
}

// A thunder rumbles once, its delay after the flash, and then goes.
TEST_F(Sky, ThunderRumblesOnceItsDelayAfterTheFlashAndGoes) {
    AudioMixer mixer;
    mixer.wire(&soundBank, false);
    ConnectSounds(&mixer);
    auto rumbles = [&] {
        int n = 0;
        for (size_t i = 0; i < mixer.game.channelCount(); ++i) {
            auto const& c = mixer.game.channel(i);
            uint32_t const id = c.bufferID;
            n += c.serial != 0 &&
                 (id == soundBank.lookup(Assets::Sound::thunder1) || id == soundBank.lookup(Assets::Sound::thunder2));
        }
        return n;
    };
    auto* thunder = game.addActor(std::make_unique<Thunder>(game, 1.0f, now()));
    stepUntil(0.98f);
    EXPECT_TRUE(contains(thunder));
    EXPECT_EQ(rumbles(), 0);
    stepUntil(0.04f);
    EXPECT_FALSE(contains(thunder));
    EXPECT_EQ(rumbles(), 1);
    game.clear();
    ConnectSounds(nullptr);
}

TEST_F(Sky, ThunderRumblesInTheVeryStepItsDelayIsReached) {
    step(60);
    float at = now(); // the game time 30 steps on, added up as the clock does
    for (int i = 0; i < 30; ++i)
        at = at + dt();
    float const start = at - 0.5f;
    ASSERT_EQ(at - start, 0.5f);
    auto* thunder = game.addActor(std::make_unique<Thunder>(game, 0.5f, start));
    step(29);
    EXPECT_TRUE(contains(thunder));
    step(1);
    ASSERT_EQ(now(), at);
    EXPECT_FALSE(contains(thunder));
}

TEST_F(Sky, StormWithTooShortAnIntervalNeverFlashes) {
    make(ObjectBuilder(Class::Thunderstorm, 1).with(Key::FlashInterval, "0.01"));
    link();
    step(600);
    EXPECT_EQ(flashes(), 0);
}

TEST(Rainbow, SwingsAcrossAnEightHundredWideLevelInAboutTwelveAndAHalfSeconds) {
    double const pi = std::numbers::pi;
    EXPECT_FLOAT_EQ(Rainbow::swingX(800, 0), 400);
    EXPECT_NEAR(Rainbow::swingX(800, float(-2 * pi)), 0, 1e-3);
    EXPECT_NEAR(Rainbow::swingX(800, float(2 * pi)), 800, 1e-3);
    EXPECT_NEAR(Rainbow::swingX(800, float(6 * pi)), 0, 1e-2);
    EXPECT_EQ(Rainbow::swingX(0, 5), 0);
}

}
