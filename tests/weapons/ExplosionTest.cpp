/*
 * Covers explosions from their presets to what they do to the world: damage to bodies, debris,
 * visual effects and the ruin of buildings. An explosion is placed and then added to the world,
 * and its damage arrives only after a short delay, so the tests run the clock before they look at
 * energy. Debris and the extra explosions a building sets off are actors too, and are counted as
 * such.
 */
#include "game/weapons/Explosion.h"
#include "game/data/VariantTable.h"
#include "game/effects/Debris.h"
#include "game/effects/FXList.h"
#include "game/props/Building.h"
#include "game/props/StaticProp.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/weapons/ExplosionType.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

Explosion& explodeAt(TestWorld& w, Vector2 p, ExplosionType type) {
    auto e = std::make_unique<Explosion>(w.game, p, type);
    e->place();
    return static_cast<Explosion&>(*w.game.addActor(std::move(e)));
}

// A grenade with its usual radius and damage but no debris, so that nothing is thrown about in
// tests that look only at the blast.
ExplosionType quietGrenade() {
    ExplosionType t = ExplosionTypeGrenade();
    t.debrisCount = 0;
    return t;
}

}

TEST(ExplosionType, PresetsDrawDurationCountAndSpriteInOrder) {
    // The ranges hold the random duration and debris count. The fur ball takes one draw fewer
    // because its sprite is always the splat.
    struct Case {
        ExplosionType (*make)();
        int draws;
        float radius, damage, minDuration, maxDuration;
        uint32_t minDebris, maxDebris;
    } cases[] = {
        {ExplosionTypeGrenade, 3, 100, 2.0f, 1.4f, 1.9f, 10, 13},
        {ExplosionTypeBuilding, 3, 130, 3.0f, 1.4f, 1.9f, 10, 13},
        {ExplosionTypeRobot, 3, 100, 2.2f, 2.0f, 4.0f, 4, 5},
        {ExplosionTypeCar, 3, 100, 3.0f, 2.0f, 4.0f, 4, 5},
        {ExplosionTypeTank, 3, 100, 3.0f, 2.0f, 4.0f, 5, 6},
        {ExplosionTypeLaserTurret, 3, 90, 2.0f, 1.4f, 1.74f, 6, 7},
        {ExplosionTypeFurBall, 2, 10, 0.0f, 1.4f, 1.9f, 10, 13},
        {[] { return ExplosionTypeSaucer(false); }, 3, 150, 3.0f, 2.0f, 4.0f, 10, 13},
    };
    DrawCounter draws;
    for (Case const& c : cases) {
        // Several builds per preset, since one lucky draw could hide a range that is too wide.
        for (int i = 0; i < 20; ++i) {
            ExplosionType t = c.make();
            // count() starts again from zero at each reading, which is why the same number is
            // expected on every pass.
            EXPECT_EQ(draws.count(), c.draws);
            EXPECT_EQ(t.radius, c.radius);
            EXPECT_EQ(t.damage, c.damage);
            EXPECT_GE(t.duration, c.minDuration);
            EXPECT_LE(t.duration, c.maxDuration);
            EXPECT_GE(t.debrisCount, c.minDebris);
            EXPECT_LE(t.debrisCount, c.maxDebris);
        }
    }
    ExplosionType golden = ExplosionTypeSaucer(true);
    EXPECT_EQ(draws.count(), 2); // the golden count is fixed
    EXPECT_EQ(golden.damage, 0.0f);
    EXPECT_EQ(golden.debrisCount, 20u);
    EXPECT_EQ(ExplosionTypeFurBall().sprite, ExplosionSprite::Splat);
}

TEST(Explosion, DealsFullDamageOnceToEveryBodyTheCircleMeets) {
    TestWorld w;
    // A dummy's box reaches 10 units from its centre. The one at 209 has its centre outside the
    // radius of 100 and is still hit, because the near edge of its box is at 99.
    Dummy& inside = addDummy(w, ActorKind::Alien, {180, 100}, 5.0f);   // centre 80 away
    Dummy& touching = addDummy(w, ActorKind::Alien, {209, 100}, 5.0f); // box edge at 99
    Dummy& outside = addDummy(w, ActorKind::Alien, {212, 100}, 5.0f);  // box edge at 102
    explodeAt(w, {100, 100}, quietGrenade());
    w.step(); // the blast's first think: damage waits for its delay
    EXPECT_EQ(inside.energy.getValue(), 5.0f);
    w.runFor(0.35f);
    // Damage does not fall off with distance: 80 away or just touched, a body loses the full 2 of
    // its 5.
    EXPECT_FLOAT_EQ(inside.energy.getValue(), 3.0f);
    EXPECT_FLOAT_EQ(touching.energy.getValue(), 3.0f);
    EXPECT_FLOAT_EQ(outside.energy.getValue(), 5.0f);
    // Long enough for the longest grenade blast, 1.9 seconds, to end: the damage must not come a
    // second time and the explosion must have left the world.
    w.runFor(2.0f);
    EXPECT_FLOAT_EQ(inside.energy.getValue(), 3.0f);
    EXPECT_EQ(w.count(ActorKind::Explosion), 0);
}

TEST(Explosion, ThrowsItsDebrisAndShowsBlastAndSmoke) {
    TestWorld w;
    ExplosionType t = ExplosionTypeGrenade();
    explodeAt(w, {100, 100}, t);
    // The count is random, so it is compared with the type that was passed in.
    EXPECT_EQ(w.all<Debris>().size(), t.debrisCount);
    EXPECT_EQ(w.game.fx->effects.size(), 11u);
}

TEST(Explosion, AGrenadeThrowsUpTheGroundItBurstsOn) {
    struct Case {
        uint16_t tile;
        DebrisKind clods;
    } const cases[] = {{0, DebrisKind::GrassClods}, {32, DebrisKind::SandClods}, {48, DebrisKind::SnowClods}};
    for (Case const& c : cases) {
        TestWorld w;
        // A map of a single tile, so the burst is sure to be on the ground under test.
        w.game.tilemap.create({1, 1}, {256, 256}, {c.tile});
        explodeAt(w, {100, 100}, ExplosionTypeGrenade());
        ASSERT_FALSE(w.all<Debris>().empty());
        for (Debris* d : w.all<Debris>())
            EXPECT_EQ(d->getType().kind, c.clods) << "tile " << c.tile;
    }
}

TEST(Building, BulletsNeverHarmItButAGrenadeRuinsIt) {
    TestWorld w;
    LevelData::Object hut{
        Class::Building, 199, Vector2{300, 438}, 2, Variants::MetalHut, {{LevelData::PropertyKey::Energy, "1.0"}}};
    auto prop = createStaticProp(w.game, hut);
    Building& building = static_cast<Building&>(*w.game.addActor(std::move(prop)));
    // A hundred hits add up to 34 damage against an energy of 1, and still none of it counts.
    for (int i = 0; i < 100; ++i)
        building.getEnergy()->damage(0.34f); // a general's bullet
    EXPECT_FLOAT_EQ(building.getEnergy()->getValue(), 1.0f);
    // The grenade's 2.0 arrives as one hit, more than the whole energy of the building.
    explodeAt(w, {300, 470}, quietGrenade());
    w.runFor(0.4f);
    EXPECT_TRUE(building.isDestroyed());
    EXPECT_EQ(building.getBody()->material, BodyMaterial::Obstacle);
    EXPECT_EQ(w.count(ActorKind::Explosion), 2); // the grenade's and the building's own
    EXPECT_EQ(w.all<SmokeGenerator>().size(), 1u);
}

TEST(Building, WithoutEnergyItIsARuinFromTheStart) {
    TestWorld w;
    // The property list is empty, so the building has no energy entry at all.
    LevelData::Object ruin{Class::Building, 1, Vector2{300, 438}, 2, Variants::MetalHut, {}};
    auto prop = createStaticProp(w.game, ruin);
    EXPECT_TRUE(static_cast<Building&>(*prop).isDestroyed());
    w.game.addActor(std::move(prop));
    // Being a ruin already must not set off the explosion that goes with being ruined.
    w.step(5);
    EXPECT_EQ(w.count(ActorKind::Explosion), 0);
    EXPECT_EQ(w.all<SmokeGenerator>().size(), 1u); // a ruin smokes from the start
}
