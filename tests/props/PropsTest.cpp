/*
 * Puts static props into a fresh test world, runs simulated time and checks how they react to
 * damage and age. Props come from createStaticProp, and addProp hands them to the game so that
 * they get stepped. Actors that act at intervals publish nextThinkTime, and the tests watch it
 * change to line themselves up with a think before they measure. Other checks set energy directly
 * or run the clock to just before and after a limit.
 */
#include <gtest/gtest.h>

#include "game/data/VariantTable.h"
#include "game/props/Barrel.h"
#include "game/props/Building.h"
#include "game/props/Decal.h"
#include "game/props/ExplosionSmudge.h"
#include "game/props/StaticProp.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/world/Energy.h"
#include "tests/world/TestWorld.h"

#include <algorithm>
#include <optional>

namespace {

using Key = LevelData::PropertyKey;

// Compares pointers only: the body may belong to an actor already gone.
bool onMap(TestWorld& w, Body const* body, Vector2 at) {
    auto near = w.game.map.getInRadius(at, 5);
    return std::find(near.begin(), near.end(), body) != near.end();
}

// The cast is unchecked, so T must be the class that the factory builds for the object. The
// reference is good only until the game removes the actor.
template <class T>
T& addProp(TestWorld& w, LevelData::Object const& o) {
    return static_cast<T&>(*w.game.addActor(createStaticProp(w.game, o)));
}

TEST(StaticProps, EachPropClassGetsItsMaterialLayerAndPlaceOnTheMap) {
    struct Case {
        Class cls;
        Variant variant;
        std::optional<BodyMaterial> material; // none: no body
        float energy;                         // with the property Energy 2.0
    };
    Case const cases[] = {
        {Class::Barrel, Variants::Barrel1, BodyMaterial::Barrel, 1.0f},
        {Class::Barrier, Variants::Barrel1, BodyMaterial::Obstacle, 1.0f},
        {Class::Building, Variants::MetalHut, BodyMaterial::Building, 2.0f},
        {Class::Decal, Variants::ExplosionSmudge1, std::nullopt, 1.0f},
    };
    // Each prop is given Energy 2.0, but only the building takes it; the barrel and barrier stay
    // at 1. The prop is never added to the game here, so finding its body on the map shows that
    // creation alone puts it there.
    for (Case const& c : cases) {
        TestWorld w;
        auto o = w.object(c.cls, 1, {500, 500}, {{Key::Energy, "2.0"}}, c.variant);
        auto prop = createStaticProp(w.game, o);
        ASSERT_NE(prop, nullptr) << int(c.cls);
        EXPECT_EQ(prop->kind(), ActorKind::None);
        if (!c.material) {
            EXPECT_EQ(prop->getBody(), nullptr);
            continue;
        }
        Body* body = prop->getBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->material, *c.material) << int(c.cls);
        EXPECT_EQ(static_cast<StaticProp&>(*prop).getLayer(), 16) << int(c.cls);
        EXPECT_TRUE(onMap(w, body, {500, 500})) << int(c.cls);
        EXPECT_FLOAT_EQ(prop->getEnergy()->getValue(), c.energy) << int(c.cls);
    }
    // A class that is not a static prop gives null instead of an actor.
    TestWorld w;
    EXPECT_EQ(createStaticProp(w.game, w.object(Class::Sheep, 1, {500, 500})), nullptr);
}

TEST(Barrel, StandsAtExactlyZeroAndBurstsWithinAFifthOfASecondOfTheNextHit) {
    TestWorld w;
    Barrel& barrel = addProp<Barrel>(w, w.object(Class::Barrel, 1, {500, 500}, {}, Variants::Barrel1));
    Body* body = barrel.getBody();
    // This takes the energy from 1 to exactly 0. The second that follows spans several looks, so
    // surviving it shows that zero alone does not set the barrel off.
    barrel.getEnergy()->damage(1.0f);
    w.runFor(1.0f);
    ASSERT_TRUE(w.contains(&barrel));
    EXPECT_EQ(w.count(ActorKind::Explosion), 0);

    // It looks at its energy every 0.2 s: hit just after a look, it bursts at the next.
    float const lastLook = barrel.nextThinkTime;
    // A changed nextThinkTime means that a look has just happened, which leaves the full 0.2 s
    // until the next one: the longest wait a hit can meet.
    w.stepUntil(0.3f, [&] { return barrel.nextThinkTime != lastLook; });
    EXPECT_NEAR(barrel.nextThinkTime - w.now(), 0.2f, 1e-3f);
    float const hit = w.now();
    barrel.getEnergy()->damage(0.1f);
    EXPECT_TRUE(w.stepUntil(0.25f, [&] { return !w.contains(&barrel); }));
    // The barrel's removal is only noticed at the end of a step, hence the allowance of one time
    // step.
    EXPECT_NEAR(w.now() - hit, 0.2f, w.dt() + 1e-3f);
    EXPECT_EQ(w.count(ActorKind::Explosion), 1);
    EXPECT_FALSE(onMap(w, body, {500, 500}));
    auto marks = w.all<Decal>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0]->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(marks[0]->getScale(), 0.75f);
}

TEST(Building, LooksDestroyedFromHalfItsEnergyAndIgnoresHitsUpToItsThreshold) {
    TestWorld w;
    Building& hut =
        addProp<Building>(w, w.object(Class::Building, 1, {500, 500}, {{Key::Energy, "1.2"}}, Variants::MetalHut));
    // The threshold of 0.7 is inclusive, so this hit does nothing. One just above it counts in
    // full, not only by the excess: 1.2 - 0.71 = 0.49.
    hut.getEnergy()->damage(0.7f);
    EXPECT_FLOAT_EQ(hut.getEnergy()->getValue(), 1.2f);
    hut.getEnergy()->damage(0.71f);
    EXPECT_NEAR(hut.getEnergy()->getValue(), 0.49f, 1e-5f);
    // The look changes at an energy of 0.5, not at half of the 1.2 it began with: 0.51 still shows
    // the whole hut. It also follows the current value, since the energy was already down to 0.49.
    hut.getEnergy()->setValue(0.51f);
    EXPECT_EQ(hut.shownVariant(), Variants::MetalHut);
    hut.getEnergy()->setValue(0.5f);
    EXPECT_EQ(hut.shownVariant(), Variants::MetalHutRuin);
    w.step(5);
    EXPECT_FALSE(hut.isDestroyed()) << "it still stands until its energy is gone";
    hut.getEnergy()->setValue(0);
    w.step(1);
    EXPECT_TRUE(hut.isDestroyed());
}

TEST(Building, RuinSmokesAtIntervalsOfHalfASecondToOneAndAHalf) {
    TestWorld w;
    addProp<Building>(w, w.object(Class::Building, 1, {500, 500}, {}, Variants::MetalHut));
    w.step(1);
    auto smoke = w.all<SmokeGenerator>();
    ASSERT_EQ(smoke.size(), 1u);
    // Both start outside the expected range, so the first delay measured replaces them.
    float shortest = 10, longest = 0;
    for (int i = 0; i < 40; ++i) {
        float const last = smoke[0]->nextThinkTime;
        ASSERT_TRUE(w.stepUntil(2.0f, [&] { return smoke[0]->nextThinkTime != last; }));
        // Read just after a think, the time left until the next one is the whole interval.
        float const delay = smoke[0]->nextThinkTime - w.now();
        shortest = std::min(shortest, delay);
        longest = std::max(longest, delay);
    }
    EXPECT_GE(shortest, 0.5f - 1e-3f);
    EXPECT_LE(longest, 1.5f + 1e-3f);
    // The allowed range is 1 s wide, and 40 samples should cover more than half of it. A fixed
    // interval would give a spread of about 0.
    EXPECT_GT(longest - shortest, 0.5f) << "the intervals vary";
}

TEST(ScorchMark, ShowsFullForTenMinutesLessItsFadeAndIsGoneAtTen) {
    TestWorld w;
    // Starting late shows that the lifetime counts from the mark's creation and not from the
    // world's start.
    w.runFor(100.0f);
    float const born = w.now();
    ExplosionSmudge::create(w.game, {500, 500}, 1.0f, 1.0f);
    auto marks = w.all<Decal>();
    ASSERT_EQ(marks.size(), 1u);
    Decal* mark = marks[0];
    EXPECT_GE(mark->getVariant(), Variants::ExplosionSmudge1);
    EXPECT_LE(mark->getVariant(), Variants::ExplosionSmudge3);
    EXPECT_FLOAT_EQ(mark->getLifetime(), 600.0f);

    // With 1.5 s left, even the longest fade of 1 s has not begun.
    w.runFor(598.5f - (w.now() - born));
    EXPECT_FLOAT_EQ(mark->alpha(), 1.0f);
    // It fades out over its last 0.5 to 1.0 s: alpha = remaining / fade time.
    w.runFor(599.7f - (w.now() - born));
    // About 0.3 s remain, less than the shortest fade, so fading is under way whatever its length.
    // An alpha of 0.6 would mean a fade of 0.3 / 0.6 = 0.5 s.
    float const remaining = 600.0f - (w.now() - born);
    float const fade = remaining / mark->alpha();
    EXPECT_GE(fade, 0.5f - 1e-3f);
    EXPECT_LE(fade, 1.0f + 1e-3f);
    EXPECT_TRUE(w.stepUntil(0.5f, [&] { return !w.contains(mark); }));
    EXPECT_NEAR(w.now() - born, 600.0f, 0.05f);
}

TEST(ScorchMark, LevelDecalKeepsItsOpacityForEver) {
    TestWorld w;
    Decal& decal = addProp<Decal>(
        w, w.object(Class::Decal, 1, {500, 500}, {{Key::Opacity, "0.4"}}, Variants::LastingExplosionSmudge1));
    // Runs well past the 600 s after which a mark left by an explosion disappears.
    w.runFor(700.0f);
    EXPECT_TRUE(w.contains(&decal));
    EXPECT_FLOAT_EQ(decal.alpha(), 0.4f);
}

TEST(ScorchMark, NoneIsLeftWithin50UnitsOfWater) {
    for (BodyMaterial water : {BodyMaterial::ShallowWater, BodyMaterial::DeepWater}) {
        TestWorld w;
        // The pond's left edge is at x = 600.
        w.addWater({600, 400}, {200, 200}, water);
        // 600 - 551 = 49 units from the water, so no mark. The next one, at 549, is 51 away and
        // stays, and the count of 1 covers both calls.
        ExplosionSmudge::create(w.game, {551, 500}, 1.0f, 1.0f);
        EXPECT_TRUE(w.all<Decal>().empty()) << int(water);
        ExplosionSmudge::create(w.game, {549, 500}, 1.0f, 1.0f);
        EXPECT_EQ(w.all<Decal>().size(), 1u) << int(water);
    }
}

} // namespace
