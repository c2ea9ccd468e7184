#include "game/weapons/Grenade.h"
#include "game/effects/FXList.h"
#include "game/props/Decal.h"
#include "game/render/Animations.h"
#include "game/sound/Sounds.h"
#include "tests/audio/GameVoices.h"
#include "tests/drawing/SpriteQueue.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Grenade& throwAt(TestWorld& w, Vector2 from, Vector2 to) {
    auto g = std::make_unique<Grenade>(w.game, from, to);
    g->place();
    return static_cast<Grenade&>(*w.game.addActor(std::move(g)));
}

// Steps until the grenade has gone; returns the game time it went at.
float stepUntilGone(TestWorld& w, Grenade* g, float limit = 5) {
    float start = w.game.timer.time;
    while (w.contains(g) && w.game.timer.time - start < limit)
        w.step();
    return w.game.timer.time - start;
}

}

TEST(Grenade, FliesAtMost140UnitsAndLandsOnTime) {
    struct Case {
        Vector2 target;
        float landsAfter;
        Vector2 landing;
    } cases[] = {
        {{400, 100}, 140.0f / 90.0f, {240, 100}}, // thrown 300 away: lands 140 away
        {{145, 100}, 0.5f, {145, 100}},
    };
    for (Case const& c : cases) {
        TestWorld w;
        float start = w.game.timer.time;
        Grenade& g = throwAt(w, {100, 100}, c.target);
        // one 4 x 4 box: what teleports and water see of it
        EXPECT_EQ(g.getBody()->boxes, (std::vector<Box>{{-2, -2, 4, 4}}));
        while (!g.hasLanded())
            w.step();
        float landed = w.game.timer.time - start;
        EXPECT_NEAR(landed, c.landsAfter, 1.5f / 60);
        // within the last step's travel (1.5 units) of the landing point
        EXPECT_NEAR(g.getBody()->getPosition().x, c.landing.x, 1.6f);
        EXPECT_NEAR(g.getBody()->getPosition().y, c.landing.y, 0.01f);
    }
}

TEST(Grenade, LyingGrenadeExplodesAtItsFuseWhateverTheFlight) {
    TestWorld w;
    Recruit& soldier = w.addRecruit({145, 100}); // soldiers never set it off
    Grenade* g = &throwAt(w, {100, 100}, {145, 100});
    float gone = stepUntilGone(w, g);
    EXPECT_NEAR(gone, 2.5555556f, 1.5f / 60); // 140 / 90 + 1 after the throw
    EXPECT_EQ(w.count(ActorKind::Explosion), 1);
    auto marks = w.all<Decal>();
    ASSERT_EQ(marks.size(), 1u) << "a scorch mark where it burst";
    EXPECT_FLOAT_EQ(marks[0]->alpha(), 1.0f);
    (void)soldier;
}

TEST(Grenade, AnEnemyOrASheepSetsItOffAtOnce) {
    for (ActorKind k : {ActorKind::Alien, ActorKind::Brain, ActorKind::FurBall, ActorKind::Robot, ActorKind::Sheep}) {
        TestWorld w;
        addDummy(w, k, {145, 100}, 100.0f);
        Grenade* g = &throwAt(w, {100, 100}, {145, 100});
        float gone = stepUntilGone(w, g);
        EXPECT_NEAR(gone, 0.5f, 2.0f / 60) << int(k);
        EXPECT_EQ(w.count(ActorKind::Explosion), 1);
    }
}

TEST(Grenade, SinksInWaterWithoutExploding) {
    for (BodyMaterial water : {BodyMaterial::DeepWater, BodyMaterial::ShallowWater}) {
        TestWorld w;
        w.addWater({120, 80}, {100, 100}, water);
        Grenade* g = &throwAt(w, {100, 100}, {145, 100});
        float gone = stepUntilGone(w, g);
        EXPECT_NEAR(gone, 0.5f, 2.0f / 60);
        EXPECT_EQ(w.count(ActorKind::Explosion), 0);
        ASSERT_FALSE(w.game.fx->effects.empty());
        EXPECT_EQ(w.game.fx->effects.back().kind, FXKind::WaterRing);
    }
}

// The thud on land, the splash in water, both at the landing step.
TEST(Grenade, LandsWithTheGroundSoundOnLandAndTheWaterSoundInWater) {
    struct Case {
        char const* where;
        BodyMaterial water; // Dry: none
        SoundSet sounds;
    } const cases[] = {
        {"land", BodyMaterial::None, Sounds::GrenadeHitGround()},
        {"deep water", BodyMaterial::DeepWater, Sounds::GrenadeHitWater()},
        {"shallow water", BodyMaterial::ShallowWater, Sounds::GrenadeHitWater()},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.where);
        GameVoices voices;
        TestWorld w;
        if (c.water != BodyMaterial::None)
            w.addWater({120, 80}, {100, 100}, c.water);
        Grenade* g = &throwAt(w, {100, 100}, {145, 100});
        // In water it sinks, and leaves the world, in the step it lands.
        while (w.contains(g) && !g->hasLanded()) {
            EXPECT_TRUE(voices.playing().empty()) << "silent in flight";
            w.step();
        }
        std::vector<AudioSubmix::Channel const*> playing = voices.playing();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_TRUE(GameVoices::playsOneOf(*playing[0], c.sounds)) << playing[0]->bufferID;
    }
}

// In the air a grenade rides its arc, half its flight high at the middle; one
// dropped where it stands never leaves the ground.
TEST(Grenade, RidesAnArcHalfItsFlightHighAndOneWithoutAFlightLiesOnTheGround) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;
    struct Case {
        Vector2 target;
        float after; // seconds after the throw
        Layer layer;
        float lift; // how far above its ground position it is drawn
        uint32_t shadowAlpha;
    } const cases[] = {
        {{190, 100}, 0.5f, 20, 45, 127}, // the middle of a one-second flight
        {{100, 100}, 0.5f, 16, 0, 255},  // no flight at all
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.target.x);
        TestWorld w;
        float start = w.game.timer.time;
        Grenade& g = throwAt(w, {100, 100}, c.target);
        while (w.game.timer.time - start < c.after - 1e-4f)
            w.step();
        ASSERT_NEAR(w.game.timer.time - start, c.after, 1e-3f);
        engine.sprites.passes[0].sprites.clear();
        g.render();
        ASSERT_EQ(queued.size(), 2u);
        EXPECT_EQ(queued[0].layer, c.layer);
        EXPECT_NEAR(g.getBody()->getPosition().y - queued[0].transform.ty, c.lift, 0.05f);
        EXPECT_EQ(queued[1].layer, 12);
        EXPECT_NEAR(float(queued[1].color >> 24), float(c.shadowAlpha), 1.0f);
    }
    engine.sprites.passes.clear();
}
