/*
 * Runs clouds, wind, storms, thunder and weather effects in a small 800 x 600 world and checks
 * what becomes of them over time. Most actors are made from level objects and filed by object id;
 * link() then runs before the first step, so that a cloud finds its wind and a storm its trigger.
 * A step is 1/60 s, so 60 steps make a second in the numbers below. A flash appears as an effect
 * and its thunder as an actor of its own, so the storm test watches both lists. The rainbow's
 * swing is a plain function and needs no world.
 */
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

// The fixture is itself the world, so tests call step(), link() and now() directly and each starts
// from a fresh one.
struct Sky : ::testing::Test, TestWorld {
    Sky() : TestWorld({800, 600}) {}

    // The game takes ownership, so the returned pointer is good only until the actor is removed or
    // the game is cleared. Filing it by id lets another object refer to it by number; a second
    // object with the same id replaces the entry.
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
    // Rain and snow share one ActorKind, so only the type tells them apart.
    EXPECT_EQ(static_cast<WeatherEffect&>(*snow).getType(), WeatherEffect::Snow);
    EXPECT_EQ(static_cast<WeatherEffect&>(*snow).getParticleCount(), 40u);
}

// Out over an edge by more than its margin, a cloud is set just beyond the
// opposite one; along an axis without wind it counts as drifting back, so
// only the top and left edges carry it round there. Each case is one step.
TEST_F(Sky, CloudLeavingAnEdgeByItsMarginComesBackBeyondTheOppositeOne) {
    enum Side { Drifts, BeyondLeftOrTop, BeyondRightOrBottom };
    struct Case {
        char const* what;
        Vector2 wind;
        Vector2 at;      // the start, less the margins below
        Vector2 margins; // how many of the cloud's margins to add to it
        Side x, y;
    } const cases[] = {
        {"out past the right edge", {20, 0}, {799.8f, 300}, {1, 0}, BeyondLeftOrTop, Drifts},
        {"onto the margin past the right edge", {30, 0}, {799.5f, 300}, {1, 0}, Drifts, Drifts},
        {"out past the left edge", {-20, 0}, {0.2f, 300}, {-1, 0}, BeyondRightOrBottom, Drifts},
        {"onto the margin past the left edge", {-30, 0}, {0.5f, 300}, {-1, 0}, Drifts, Drifts},
        {"out past the bottom", {0, 20}, {100, 599.8f}, {0, 1}, Drifts, BeyondLeftOrTop},
        {"onto the margin past the bottom", {0, 30}, {100, 599.5f}, {0, 1}, Drifts, Drifts},
        {"out past the top", {0, -600}, {100, 5}, {0, -1}, Drifts, BeyondRightOrBottom},
        {"onto the margin past the top", {0, -30}, {100, 0.5f}, {0, -1}, Drifts, Drifts},
        {"far above, no wind along y", {60, 0}, {100, -2000}, {0, 0}, Drifts, BeyondRightOrBottom},
        {"far left, no wind along x", {0, 60}, {-2000, 100}, {0, 0}, BeyondRightOrBottom, Drifts},
        {"on both top and left margins, no wind", {0, 0}, {0, 0}, {-1, -1}, Drifts, Drifts},
        {"far right and below, wind along y", {0, 60}, {1300, 1100}, {1, 1}, Drifts, BeyondLeftOrTop},
        {"far right and below, wind along x", {60, 0}, {1300, 1100}, {1, 1}, BeyondLeftOrTop, Drifts},
        {"above the top, wind down", {0, 20}, {100, -100}, {0, -1}, Drifts, Drifts},
    };
    // The margin depends on the cloud's pictures and altitude, so it is read from a throwaway
    // cloud of the same variant. The clear() in the loop destroys that cloud, but the margin is
    // kept as a copy.
    Vector2 const m = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2), 178))->getMargin();
    ASSERT_GT(m.x, 0);
    ASSERT_GT(m.y, 0);
    // A wind of 30 moves half a unit a step, and whole margins keep the
    // "onto the margin" cases exactly on it.
    ASSERT_EQ(30 * dt(), 0.5f);
    ASSERT_EQ(Vector2(std::round(m.x), std::round(m.y)), m);
    for (Case const& c : cases) {
        // byId holds plain pointers, so it has to be emptied along with the game, or it would keep
        // pointing at destroyed actors of the case before.
        game.clear();
        byId.clear();
        make(ObjectBuilder(Class::Wind, 1)
                 .with(Key::WindX, std::to_string(int(c.wind.x)))
                 .with(Key::WindY, std::to_string(int(c.wind.y))));
        // For the first case the cloud starts at 799.8 plus the margin and moves 20 / 60 = 0.333,
        // ending 0.133 beyond 800 plus the margin, so it is carried to minus the margin. In the
        // second it moves 0.5 from 799.5 and ends exactly on the limit, which does not count as
        // out.
        Vector2 const start{c.at.x + c.margins.x * m.x, c.at.y + c.margins.y * m.y};
        auto* cloud = static_cast<Cloud*>(make(ObjectBuilder(Class::Cloud, 2).at(start), 178));
        link();
        step();
        auto const expected = [](Side side, float from, float wind, float size, float margin) {
            return side == BeyondLeftOrTop ? -margin : side == BeyondRightOrBottom ? size + margin : from + wind / 60;
        };
        EXPECT_NEAR(cloud->getPosition().x, expected(c.x, start.x, c.wind.x, 800, m.x), 0.001f) << c.what;
        EXPECT_NEAR(cloud->getPosition().y, expected(c.y, start.y, c.wind.y, 600, m.y), 0.001f) << c.what;
    }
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
    // One step passes before the position is taken, so the cloud may still move in the step in
    // which it loses its wind.
    step(1);
    float const x = cloud->getPosition().x;
    // With its wind of 60 still acting, the cloud would drift another 60 units here.
    step(60);
    EXPECT_FLOAT_EQ(cloud->getPosition().x, x);
}

TEST_F(Sky, StormFlashesOnlyWhileItsTriggerHoldsAndThunderFollows) {
    auto* trigger = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game)));
    // The trigger does not come from make(), so it is filed by hand under the 5 that the storm's
    // property names, and before link() looks it up.
    byId[5] = trigger;
    make(ObjectBuilder(Class::Thunderstorm, 1).with(Key::FlashInterval, "0.5").with(Key::Trigger, "5"));
    link();

    // Ten seconds are twenty average intervals, so silence this long comes from the trigger and
    // not from luck.
    step(600);
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(count(ActorKind::Thunder), 0);

    trigger->value = true;
    int flashCount = 0;
    for (int i = 0; i < 1200; ++i) {
        // Flashes come at irregular times, so a new one is recognised by the count rising over a
        // single step, and its thunder is looked for right after that step.
        int const before = flashes();
        game.updateStep();
        if (flashes() > before) {
            ++flashCount;
            // Each flash brings a thunder due 1 to 2 s later.
            bool found = false;
            for (auto& a : game.actors)
                if (a->kind() == ActorKind::Thunder) {
                    auto& t = static_cast<Thunder&>(*a);
                    // Thunder keeps the game time of its flash as its start, so exact equality
                    // picks the one born in this step from older ones still waiting.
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
    // These 2.5 s outlast the longest delay of 2 s, and with the trigger off no new thunder joins.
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
    // The storm was linked to this trigger, so it has to let go of it here, neither reading a
    // removed actor nor staying silent for good.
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
            // The margin is the larger of the shadow's reach and the cloud's, per axis. An
            // altitude of 3 adds 3 * 250 = 750 to the shadow's reach in x and 3 * 400 = 1200 in y;
            // at 0 only the enlarged pictures count.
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
    // The mixer is local to this test, so it has to be disconnected again before it goes out of
    // scope.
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
    // The two waits add up to 1.02 s and so straddle the delay of 1 s. The rumble is still found
    // on its channel although the actor that started it is gone.
    stepUntil(0.04f);
    EXPECT_FALSE(contains(thunder));
    EXPECT_EQ(rumbles(), 1);
    game.clear();
    ConnectSounds(nullptr);
}

TEST_F(Sky, ThunderRumblesInTheVeryStepItsDelayIsReached) {
    step(60);
    float at = now(); // the game time 30 steps on, added up as the clock does
    // Adding step by step repeats the clock's own rounding; 30 * dt() in one go could differ in
    // the last bit and spoil the exact comparison below.
    for (int i = 0; i < 30; ++i)
        at = at + dt();
    float const start = at - 0.5f;
    ASSERT_EQ(at - start, 0.5f);
    auto* thunder = game.addActor(std::make_unique<Thunder>(game, 0.5f, start));
    step(29);
    EXPECT_TRUE(contains(thunder));
    // Now the time since the start equals the delay exactly, so thunder has to go off on reaching
    // its delay and not only once past it.
    step(1);
    ASSERT_EQ(now(), at);
    EXPECT_FALSE(contains(thunder));
}

// An interval of 0.01 s is shorter than one step of about 0.017 s. The storm has no trigger, so
// nothing but the interval keeps it quiet.
TEST_F(Sky, StormWithTooShortAnIntervalNeverFlashes) {
    make(ObjectBuilder(Class::Thunderstorm, 1).with(Key::FlashInterval, "0.01"));
    link();
    step(600);
    EXPECT_EQ(flashes(), 0);
}

TEST(Rainbow, SwingsAcrossAnEightHundredWideLevelInAboutTwelveAndAHalfSeconds) {
    double const pi = std::numbers::pi;
    // For a width of 800 these values fit 400 + 400 * sin(t / 4): the middle at 0, the left edge
    // at -2 pi and the right edge at 2 pi. One crossing thus takes 4 pi, about 12.57 s, and at 6
    // pi the rainbow is back at the left.
    EXPECT_FLOAT_EQ(Rainbow::swingX(800, 0), 400);
    EXPECT_NEAR(Rainbow::swingX(800, float(-2 * pi)), 0, 1e-3);
    EXPECT_NEAR(Rainbow::swingX(800, float(2 * pi)), 800, 1e-3);
    EXPECT_NEAR(Rainbow::swingX(800, float(6 * pi)), 0, 1e-2);
    // A level without width has to give a plain 0; a NaN from dividing by the width would fail
    // here.
    EXPECT_EQ(Rainbow::swingX(0, 5), 0);
}

}
