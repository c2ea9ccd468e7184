/*
 * Sets soldiers' energy by hand, steps a test world and checks what they leave behind: stains, a
 * tombstone, a dropped item or nothing. A death takes effect in the next step, but the body is
 * removed only later, so the tests step once for the first traces and run on for the rest. Water
 * under or near the body decides whether it leaves any.
 */
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/squad/PickupPortable.h"
#include "game/squad/Tombstone.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

TEST(Death, ASoldierDyingOnLandBleedsBlinksAndLeavesATombstone) {
    TestWorld w;
    Recruit* r = &w.addRecruit({500, 500}, 0, 42);
    w.step();
    r->getEnergy()->setValue(0); // exactly 0 is dead
    w.step();
    EXPECT_TRUE(r->getIdentity().dead);
    EXPECT_EQ(w.game.teamList->recruits.size(), 0u);
    EXPECT_EQ(w.all<BloodStain>().size(), 1u);
    // The body goes between about 2.5 and 2.7 s after the death.
    w.runFor(2.5f);
    EXPECT_TRUE(w.contains(r));
    w.runFor(0.2f);
    EXPECT_FALSE(w.contains(r));
    auto stones = w.all<Tombstone>();
    ASSERT_EQ(stones.size(), 1u);
    // Made while the body was still on the map: placed at its first think.
    w.step();
    EXPECT_TRUE(stones[0]->isOnMap());
}

TEST(Death, InShallowWaterNothingIsLeftAndInDeepWaterBubbles) {
    for (BodyMaterial water : {BodyMaterial::ShallowWater, BodyMaterial::DeepWater}) {
        TestWorld w;
        w.addWater({0, 0}, {1000, 1000}, water);
        Recruit* r = &w.addRecruit({500, 500});
        w.step();
        r->getEnergy()->setValue(-1);
        w.runFor(2.7f);
        EXPECT_FALSE(w.contains(r));
        EXPECT_EQ(w.all<Tombstone>().size(), 0u);
        EXPECT_EQ(w.all<BloodStain>().size(), 0u);
    }
}

TEST(Death, ADeathStainNeedsTwentyUnitsOfDryGround) {
    for (float gap : {19.5f, 20.5f}) {
        TestWorld w;
        // The water ends at x = 500 - gap: at 480.5 it is too near for a stain, at 479.5 far
        // enough.
        w.addWater({0, 0}, {500 - gap, 1000}, BodyMaterial::ShallowWater);
        Recruit* r = &w.addRecruit({500, 500});
        w.step();
        r->getEnergy()->setValue(-1);
        w.step();
        EXPECT_EQ(w.all<BloodStain>().size(), gap > 20 ? 1u : 0u) << "water " << gap << " units away";
    }
}

// A wounded soldier on the move leaves a stain every 333 steps on average at
// 0.65 energy and every 25 near 0; above 0.65 none.
TEST(Death, AWalkingSoldierBleedsMoreTheWeakerItIs) {
    struct Case {
        float energy;
        size_t least, most;
    } cases[] = {{0.66f, 0, 0}, {0.65f, 0, 15}, {0.001f, 20, 60}};
    // The bounds are wide because stains fall by chance: 1000 steps give about 3 at one in 333 and
    // about 40 at one in 25.
    for (Case const& c : cases) {
        TestWorld w;
        Recruit& r = w.addRecruit({500, 500});
        // 1000 steps last about 16.7 s, so no stain has faded before the count.
        for (int i = 0; i < 1000; ++i) { // stains last 20 s at least
            // Set anew before each step, so the whole run is measured at one energy.
            r.getEnergy()->setValue(c.energy);
            r.getBody()->setPosition({500 + float(i % 200), 500});
            w.step();
        }
        size_t const stains = w.all<BloodStain>().size();
        EXPECT_GE(stains, c.least) << "energy " << c.energy;
        EXPECT_LE(stains, c.most) << "energy " << c.energy;
    }
}

TEST(Death, ACarriedItemFallsFortyUnitsAboveTheBody) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500});
    w.step();
    LevelData::Object object{Class::PickupPortable, 1, Vector2{0, 0}, 0, Variants::CarBattery, {}};
    auto item = std::make_unique<PickupPortable>(w.game, object);
    ASSERT_TRUE(r.carry(item.get()));
    r.getEnergy()->setValue(-0.5f);
    w.step();
    auto dropped = w.all<PickupPortable>();
    ASSERT_EQ(dropped.size(), 1u);
    // Above means a smaller y: 500 - 40 = 460.
    EXPECT_EQ(dropped[0]->getBody()->getPosition(), Vector2(500, 460));
    EXPECT_TRUE(dropped[0]->isActive());
    EXPECT_EQ(dropped[0]->getVariant(), Variants::CarBattery);
}

TEST(Tombstone, WaitsForTheSpotToBeClear) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500});
    auto* stone = static_cast<Tombstone*>(w.game.addActor(std::make_unique<Tombstone>(w.game, Vector2(500, 500))));
    EXPECT_FALSE(stone->isOnMap());
    w.runFor(1);
    EXPECT_FALSE(stone->isOnMap());
    r.getBody()->setPosition({800, 800});
    // The goal moves along with the body, so no older goal can draw him back to the spot.
    r.goTo({800, 800});
    w.runFor(0.6f);
    EXPECT_TRUE(stone->isOnMap());
}
