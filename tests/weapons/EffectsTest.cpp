/*
 * Exercises blood stains, bullet holes, debris and muzzle flashes, the short-lived actors that
 * decorate a fight. The tests add an actor to a TestWorld, step the game clock, and check where it
 * is, how opaque it is and when the world drops it. Those that look at drawing load the renderer,
 * set up a sprite pass on the global engine, call render() and read what was queued; they clear
 * the passes at the end because the engine outlives the test. Random values are pinned by counting
 * draws, by checking ranges, or by restarting the generator and replaying the same numbers.
 */
#include "Common/Random.h"
#include "game/effects/BloodStain.h"
#include "game/effects/BulletHole.h"
#include "game/effects/Debris.h"
#include "game/effects/MuzzleFlash.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "tests/drawing/SpriteQueue.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

TEST(BloodStain, VariantFollowsTheBloodColour) {
    EXPECT_EQ(bloodStainVariant(BloodColor::Red, false), 87);
    EXPECT_EQ(bloodStainVariant(BloodColor::Green, true), 85);
    EXPECT_EQ(bloodStainVariant(BloodColor::Pink, true), 93);
    EXPECT_EQ(bloodStainVariant(BloodColor::None, false), 0);
}

TEST(BloodStain, FadesAtTheEndOfItsLifeAndThinksOnlyTwice) {
    TestWorld w;
    DrawCounter draws;
    auto* stain = static_cast<BloodStain*>(w.game.addActor(std::make_unique<BloodStain>(w.game, Vector2(5, 5), 87)));
    // Two draws fit the two random times of a stain, its lifetime and its fade time.
    EXPECT_EQ(draws.count(), 2);
    float life = stain->getLifetime(), fade = stain->getFadeTime();
    // The fade fills the last part of the life and is linear: a hundredth of a second before it
    // starts the stain is still fully opaque, and halfway through it is at one half.
    EXPECT_EQ(stain->alphaAt(life - fade - 0.01f), 1.0f);
    EXPECT_NEAR(stain->alphaAt(life - fade / 2), 0.5f, 1e-3f);
    EXPECT_EQ(BloodStain::scaleAt(0.0375f), 0.5f);
    w.step();
    // The first step sets the next think to the end of the life, counted from the time before that
    // step, when the stain was made. Between the two thinks it costs the world no work.
    EXPECT_NEAR(stain->nextThinkTime, w.game.timer.time - w.game.timer.stepLength() + life, 0.02f);
    w.runFor(life + 0.1f);
    EXPECT_FALSE(w.contains(stain));
}

// Each decal stays opaque, fades out over its fade time at the end of a
// random lifetime, and is removed at the first step after that lifetime.
TEST(BloodStain, ItAndTheBulletHoleLiveAndFadeForTheirRandomTimes) {
    // A random time lies between base and base + span.
    struct Range {
        float base, span;
    };
    // alphaAt is declared by the concrete decal types, not by Actor, so a row carries its own cast
    // along with the way to make the decal.
    struct Row {
        char const* name;
        std::function<Actor*(TestWorld&)> make;
        std::function<float(Actor*, float)> alphaAt;
        Range lifetime, fade;
    } const rows[] = {
        {"blood stain",
         [](TestWorld& w) { return w.game.addActor(std::make_unique<BloodStain>(w.game, Vector2(5, 5), 87)); },
         [](Actor* a, float age) { return static_cast<BloodStain*>(a)->alphaAt(age); },
         {20, 5},
         {2, 2}},
        {"bullet hole",
         [](TestWorld& w) {
             return w.game.addActor(std::make_unique<BulletHole>(w.game, BulletHoleType::AcidPuddle, Vector2(5, 5)));
         },
         [](Actor* a, float age) { return static_cast<BulletHole*>(a)->alphaAt(age); },
         {6, 4},
         {0.5f, 0.5f}},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        std::vector<Actor*> decals;
        // Forty decals make it very likely that some draw falls near either end of the range. With
        // even draws, the chance that none lands in the lowest 15% is 0.85 to the power 40, about
        // 0.0015.
        for (int i = 0; i < 40; ++i)
            decals.push_back(row.make(w));
        float const born = w.now();
        float shortest = 1e9f, longest = 0;
        for (Actor* decal : decals) {
            // Where the fade begins and where it ends, to a hundredth of a second.
            float fadeStart = -1, end = -1;
            // Asks for the alpha at chosen ages without moving the world. For a blood stain the
            // scan covers up to 20 + 5 + 1 = 26 seconds in steps of 0.01 and stops at the first
            // age where nothing is left to see.
            for (int i = 0; i <= 100 * int(row.lifetime.base + row.lifetime.span + 1) && end < 0; ++i) {
                float const alpha = row.alphaAt(decal, i * 0.01f);
                if (alpha < 1 && fadeStart < 0)
                    fadeStart = i * 0.01f;
                if (alpha <= 0)
                    end = i * 0.01f;
            }
            // The scan can be one sample off at an edge, hence the slack of 0.01 on the end and of
            // 0.02 on the fade, which has two edges.
            EXPECT_GE(end, row.lifetime.base - 0.01f);
            EXPECT_LE(end, row.lifetime.base + row.lifetime.span + 0.01f);
            EXPECT_GE(end - fadeStart, row.fade.base - 0.02f);
            EXPECT_LE(end - fadeStart, row.fade.base + row.fade.span + 0.02f);
            shortest = std::min(shortest, end);
            longest = std::max(longest, end);
        }
        // The draws spread over the whole range.
        EXPECT_LT(shortest, row.lifetime.base + 0.15f * row.lifetime.span);
        // For a blood stain the shortest life must be under 20.75 seconds and the longest over
        // 24.25.
        EXPECT_GT(longest, row.lifetime.base + 0.85f * row.lifetime.span);
        w.stepUntil(row.lifetime.base - 0.05f);
        for (Actor* decal : decals)
            EXPECT_TRUE(w.contains(decal));
        // stepUntil takes the time still to run, not a clock time, so the current time is
        // subtracted from the moment when the longest possible life is over.
        w.stepUntil(born + row.lifetime.base + row.lifetime.span + 0.05f - w.now());
        for (Actor* decal : decals)
            EXPECT_FALSE(w.contains(decal));
    }
}

// Drawn from its own age: a hole made late in the level shows fully at first.
TEST(BloodStain, ABulletHoleMadeLateIsDrawnOpaqueAtFirst) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    // One empty pass with room for 100 sprites, selected as the current one, is what render()
    // draws into here.
    engine.sprites.passes.assign(1, {});
    engine.sprites.passes[0].capacity = 100;
    engine.sprites.pass = 0;
    TestWorld w;
    w.runFor(5.0f);
    auto* hole = w.add(std::make_unique<BulletHole>(w.game, BulletHoleType::LaserScorch, Vector2(200, 200)));
    // Rendered before another step, so the hole's age is zero while the game clock already stands
    // at five seconds.
    hole->render();
    ASSERT_EQ(engine.sprites.passes[0].sprites.size(), 1u);
    // The top byte of the colour is its alpha.
    EXPECT_EQ(engine.sprites.passes[0].sprites[0].color >> 24, 255u);
    engine.sprites.passes.clear();
}

TEST(Debris, FliesItsPathLandsAndIsRemovedAtItsLifetime) {
    TestWorld w;
    DebrisType t = DebrisRobot(); // lives longer than it flies
    // Created after the robot preset, whose own draws would otherwise be counted with the four
    // that the piece takes.
    DrawCounter draws;
    auto* piece = static_cast<Debris*>(w.game.addActor(std::make_unique<Debris>(w.game, Vector2(100, 100), t)));
    EXPECT_EQ(draws.count(), 4);
    w.runFor(t.flightTime + 0.05f);
    EXPECT_TRUE(piece->hasLanded());
    EXPECT_FALSE(piece->landedInWater());
    Vector2 landed = piece->getPosition();
    // Once landed, the piece must not drift while it waits to be removed.
    w.runFor(0.5f);
    EXPECT_EQ(piece->getPosition(), landed);
    // The flight and the half second on the ground have already passed, so this run ends well
    // beyond the lifetime.
    w.runFor(t.lifetime);
    EXPECT_FALSE(w.contains(piece));
}

// A piece slides at its speed along a direction of at most about 0.71 for its
// flight time, then lies still; spawnDebris makes as many as it is asked.
TEST(Debris, SlidesAtItsSpeedForItsFlightTimeAndSpawnsByCount) {
    TestWorld w;
    // Round numbers replace the preset's random speed and times, so that the distances below can
    // be worked out by hand.
    DebrisType t = DebrisRobot();
    t.speed = 100;
    t.flightTime = 1;
    t.lifetime = 3;
    Vector2 const start{500, 500};
    auto* piece = static_cast<Debris*>(w.game.addActor(std::make_unique<Debris>(w.game, start, t)));
    float const born = w.now();
    w.stepUntil(0.5f);
    float const half = GameGeometry::Distance(piece->getPosition(), start);
    float const halfAge = w.now() - born;
    // A further second takes the piece past its one-second flight, so the next distance is that of
    // the whole slide.
    w.stepUntil(1.0f);
    float const full = GameGeometry::Distance(piece->getPosition(), start);
    EXPECT_GT(full, 0);
    // Speed 100 for one second along a direction no longer than the square root of one half, about
    // 0.7071, gives at most 70.71 units.
    EXPECT_LE(full, 100 * 0.7072f);
    // With a flight of one second the share of the path covered equals the age: about half of it
    // after half a second.
    EXPECT_NEAR(half / full, halfAge, 0.02f);

    // The first piece is still lying in the world, with a lifetime of 3 seconds, so the counts are
    // compared with this number and not with zero.
    int const before = int(w.all<Debris>().size());
    spawnDebris(w.game, DebrisAlienGibs, 0, start);
    EXPECT_EQ(int(w.all<Debris>().size()), before);
    spawnDebris(w.game, DebrisAlienGibs, 5, start);
    EXPECT_EQ(int(w.all<Debris>().size()), before + 5);
}

TEST(Debris, EachBuilderDrawsItsRowOfTheTable) {
    // Each column is base + span * u, with a fresh draw for every random column, left to right.
    struct Column {
        // A span of zero marks a fixed column, which takes no draw.
        float base, span;
    };
    // The columns stand in the order in which the builders draw them, so reordering them breaks
    // the replay below. make is a plain function pointer; builders that need an argument are
    // wrapped in lambdas without captures, which convert to one.
    struct Row {
        char const* name;
        DebrisType (*make)();
        DebrisKind kind;
        Layer landing;
        Column scale, arc, speed, lifetime, height, flight;
    } const rows[] = {
        {"alien gibs",
         DebrisAlienGibs,
         DebrisKind(0),
         13,
         {0.75f, 0.2f},
         {1, 1},
         {250, 50},
         {2, 1},
         {30, 20},
         {0.7f, 0.2f}},
        {"brain gibs",
         DebrisBrainGibs,
         DebrisKind(1),
         13,
         {0.5f, 0.2f},
         {1, 1},
         {300, 50},
         {2, 1},
         {30, 20},
         {0.7f, 0.2f}},
        {"sheep gibs",
         DebrisSheepGibs,
         DebrisKind(2),
         13,
         {0.5f, 0.2f},
         {1, 1},
         {300, 50},
         {2, 1},
         {30, 60},
         {0.7f, 0.2f}},
        {"fur", DebrisFur, DebrisKind(3), 13, {1, 0}, {1, 1}, {200, 50}, {2, 1}, {50, 30}, {1.4f, 0.2f}},
        {"building",
         DebrisBuilding,
         DebrisKind(4),
         16,
         {0.8f, 0.2f},
         {0.35f, 0.5f},
         {500, 50},
         {0.7f, 0.5f},
         {20, 0},
         {1.2f, 0}},
        {"car", DebrisCar, DebrisKind(5), 13, {1, 0}, {1, 1}, {600, 50}, {2, 1}, {50, 30}, {0.7f, 0.2f}},
        {"tank", DebrisTank, DebrisKind(6), 13, {1, 0}, {1, 1}, {400, 50}, {3, 1}, {50, 30}, {0.7f, 0.2f}},
        {"robot", DebrisRobot, DebrisKind(7), 13, {1, 0}, {1, 1}, {400, 50}, {5, 1}, {80, 20}, {1.0f, 0.5f}},
        {"saucer",
         [] { return DebrisSaucer(false); },
         DebrisKind(8),
         16,
         {0.5f, 0.2f},
         {1, 1},
         {600, 50},
         {3, 1},
         {80, 60},
         {1.0f, 0.2f}},
        {"golden saucer",
         [] { return DebrisSaucer(true); },
         DebrisKind(9),
         16,
         {0.5f, 0.2f},
         {1, 1},
         {600, 50},
         {3, 1},
         {80, 60},
         {1.0f, 0.2f}},
        {"laser turret",
         DebrisLaserTurret,
         DebrisKind(10),
         16,
         {0.6f, 0.2f},
         {0.35f, 1.0f / 6},
         {500, 50},
         {0.7f, 0.5f},
         {15, 0},
         {1.0f, 0}},
        {"ground clods",
         [] { return DebrisGroundClods(Material::None); },
         DebrisKind(11),
         13,
         {0.8f, 0.2f},
         {0.35f, 0.5f},
         {500, 50},
         {0.7f, 0.5f},
         {20, 0},
         {1.2f, 0}},
        {"water debris",
         DebrisWater,
         DebrisKind(14),
         13,
         {0.8f, 0.2f},
         {0.35f, 0.5f},
         {500, 50},
         {0.7f, 0.5f},
         {20, 0},
         {1.2f, 0}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.name);
        // The generator is run twice from the same start. The first run records the numbers that
        // follow the three skipped ones, and the second leaves the builder to draw those same
        // numbers itself.
        Random::restart();
        for (int skip = 0; skip < 3; ++skip) // away from the very first numbers
            randomFraction();
        std::vector<float> u;
        // Six is the most a row can use, one for each column.
        for (int i = 0; i < 6; ++i)
            u.push_back(randomFraction());
        Random::restart();
        for (int skip = 0; skip < 3; ++skip)
            randomFraction();
        // Read after the skipping, so that the difference at the end holds the builder's draws
        // alone.
        uint64_t before = Random::xorshift128Draws();
        DebrisType t = r.make();
        size_t next = 0;
        // Hands out the recorded numbers in turn, so the checks below must keep the column order.
        // For fur the scale is fixed at 1 and uses none, the arc takes u[0] and the speed u[1]:
        // with u[1] at 0.5 the speed is 200 + 50 * 0.5 = 225.
        auto expect = [&](Column c) { return c.span == 0 ? c.base : c.base + c.span * u.at(next++); };
        EXPECT_EQ(t.kind, r.kind);
        EXPECT_EQ(t.landingLayer, r.landing);
        EXPECT_NEAR(t.scale, expect(r.scale), 1e-5);
        EXPECT_NEAR(t.arcDivisor, expect(r.arc), 1e-5);
        EXPECT_NEAR(t.speed, expect(r.speed), 1e-3);
        EXPECT_NEAR(t.lifetime, expect(r.lifetime), 1e-5);
        EXPECT_NEAR(t.height, expect(r.height), 1e-4);
        EXPECT_NEAR(t.flightTime, expect(r.flight), 1e-5);
        // The builder must draw once per random column and no more: six times for alien gibs, five
        // for fur, four for building debris.
        EXPECT_EQ(Random::xorshift128Draws() - before, next);
    }
}

TEST(Debris, FliesHighOnItsOwnLayerThenLiesDryOrFloatsFaintInWaterWithoutAShadow) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    // Refers to the vector inside pass 0, so between renders that vector is emptied in place;
    // replacing the passes would leave the reference dangling.
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;

    DebrisType t;
    t.kind = DebrisKind::Car;
    t.scale = 1.0f;
    t.arcDivisor = 2;
    t.speed = 0; // stays at its start, so the water below it is known
    t.lifetime = 5;
    t.height = 40;
    t.flightTime = 1;
    t.landingLayer = 16;
    // The size on screen is the piece's own scale, 1 here, times the scale of its kind.
    float const kindScale = renderer.debris[size_t(DebrisKind::Car)].scale;
    for (bool wet : {false, true}) {
        SCOPED_TRACE(wet ? "in water" : "on land");
        TestWorld w;
        if (wet)
            w.addWater({0, 0}, {400, 400}, BodyMaterial::DeepWater);
        float born = w.game.timer.time;
        auto* piece = static_cast<Debris*>(w.game.addActor(std::make_unique<Debris>(w.game, Vector2(200, 200), t)));
        w.runFor(0.5f);
        // Measured from the clock, because the world moves in whole steps and may not stop at
        // exactly half a second.
        float age = w.game.timer.time - born;
        // The arc is a half sine over the one-second flight, divided by the arc divisor of 2. Near
        // the middle a is about 0.5, so a piece of height 40 is drawn some 20 units above its
        // ground point, at about y = 180, and 1.5 times as large.
        float a = std::sin(3.14159265f * age) / 2;
        engine.sprites.passes[0].sprites.clear();
        piece->render();
        ASSERT_EQ(queued.size(), 2u); // in the air every piece has its shadow
        // The shadow is queued first and stays at the ground position while the piece itself is
        // drawn higher up.
        EXPECT_EQ(queued[0].layer, 12);
        EXPECT_EQ(queued[0].slice, renderer.shadowBlobs[12].slice);
        EXPECT_EQ(queued[0].transform.getTranslation(), (Vector2{200, 200}));
        // In flight the piece is on layer 25; its landing layer of 16 counts only once it lies on
        // land.
        EXPECT_EQ(queued[1].layer, 25);
        EXPECT_EQ(queued[1].color >> 24, 255u);
        EXPECT_NEAR(queued[1].transform.ty, 200 - 40 * a, 1e-3);
        EXPECT_NEAR(queued[1].transform.getScale().x, (1 + a) * kindScale, 1e-4);

        // At an age of about 1.5 seconds the flight of 1 is over and the lifetime of 5 is not.
        w.runFor(1.0f);
        ASSERT_TRUE(piece->hasLanded());
        EXPECT_EQ(piece->landedInWater(), wet);
        engine.sprites.passes[0].sprites.clear();
        piece->render();
        ASSERT_EQ(queued.size(), wet ? 1u : 2u);
        // The piece is the last sprite queued in both cases, with its shadow before it on land and
        // alone in water.
        Sprite const& lying = queued.back();
        EXPECT_EQ(lying.layer, wet ? 3 : 16);
        // A quarter of 255 is 63.75, cut down to 63.
        EXPECT_EQ(lying.color >> 24, wet ? 63u : 255u); // a quarter in water
        EXPECT_NEAR(lying.transform.ty, 200, 1e-3);
        EXPECT_NEAR(lying.transform.getScale().x, kindScale, 1e-4);
    }
    engine.sprites.passes.clear();
}

TEST(MuzzleFlash, FollowsItsShooterAndStaysWhenTheShooterGoes) {
    TestWorld w;
    Dummy& shooter = addDummy(w, ActorKind::Recruit, {100, 100});
    auto* flash =
        static_cast<MuzzleFlash*>(w.game.addActor(std::make_unique<MuzzleFlash>(w.game, &shooter, Vector2(20, 8))));
    // The flash keeps its offset of (20, 8) from the shooter, so a shooter at (110, 100) puts it
    // at (130, 108).
    shooter.body.setPosition({110, 100});
    w.step();
    EXPECT_EQ(flash->getPosition(), Vector2(130, 108));
    // Two more steps make three in all, one short of the flash's life, so it must still be there
    // and hold its last position without a shooter to follow.
    w.game.removeActor(&shooter);
    w.step();
    w.step();
    EXPECT_EQ(flash->getPosition(), Vector2(130, 108));
    // With no frames to choose from the answer is frame 0.
    EXPECT_EQ(flash->frameOf(0), 0);
    w.runFor(0.1f);
    EXPECT_FALSE(w.contains(flash));
}

// A flash lasts 0.06 s of game time: four steps at the normal speed.
TEST(MuzzleFlash, LastsFourSteps) {
    TestWorld w;
    Dummy& shooter = addDummy(w, ActorKind::Recruit, {100, 100});
    auto* flash =
        static_cast<MuzzleFlash*>(w.game.addActor(std::make_unique<MuzzleFlash>(w.game, &shooter, Vector2(20, 8))));
    // Still there after three steps and gone after the fourth, which pins the life to the step.
    w.step(3);
    EXPECT_TRUE(w.contains(flash));
    w.step();
    EXPECT_FALSE(w.contains(flash));
}

TEST(MuzzleFlash, IsDrawnWhereItIsOnTheActorsLayerAtOneAndAFifthItsSize) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;
    auto const& frames = renderer.muzzleFlashFrames;
    ASSERT_FALSE(frames.empty());
    TestWorld w;
    Dummy& shooter = addDummy(w, ActorKind::Recruit, {100, 100});
    auto* flash =
        static_cast<MuzzleFlash*>(w.game.addActor(std::make_unique<MuzzleFlash>(w.game, &shooter, Vector2(20, 8))));
    // No step has run yet, so the flash must have its place at the shooter's position plus the
    // offset from the moment it is made.
    flash->render();
    ASSERT_EQ(queued.size(), 1u);
    // frameOf picks an index for the number of frames it is given, so the test asks the flash for
    // its frame instead of assuming the first.
    EXPECT_EQ(queued[0].slice, frames[size_t(flash->frameOf(int(frames.size())))]);
    EXPECT_EQ(queued[0].layer, 16);
    EXPECT_EQ(queued[0].color >> 24, 255u);
    EXPECT_EQ(queued[0].transform.getTranslation(), Vector2(120, 108));
    EXPECT_NEAR(queued[0].transform.getScale().x, 1.2f, 1e-5);
    engine.sprites.passes.clear();
}
