/*
 * Puts pickups beside soldiers, steps the world and checks who takes them and what that changes:
 * grenades, money, ranks, the clock, the hint text and the sound played. Most tests go through
 * addPickup, which creates, adds and links a pickup in one call. A follower usually stands right
 * on the pickup, so that it is left lying because of who he is and not because of the distance. A
 * pickup that was taken may be gone from the world, so the tests ask contains() before they read
 * it.
 */
#include "game/squad/Pickup.h"
#include "game/data/VariantTable.h"
#include "game/sound/Sounds.h"
#include "game/squad/PickupTimeReset.h"
#include "tests/audio/GameVoices.h"
#include "tests/enemies/EnemyWorld.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

Pickup& addPickup(TestWorld& w, Class cls, Vector2 p, std::vector<LevelData::Property> properties = {},
                  Variant variant = 0) {
    LevelData::Object object{cls, 7, p, 0, variant, std::move(properties)};
    auto pickup = createPickup(w.game, object);
    Pickup& ref = static_cast<Pickup&>(*w.game.addActor(std::move(pickup)));
    // The map is empty, so a trigger id given in the properties finds no actor here. A test that
    // needs a working trigger has to create and link its pickup itself.
    ref.link({});
    return ref;
}

}

TEST(Pickup, OnlyTheControlledSoldierTakesACrate) {
    TestWorld w;
    Recruit& leader = w.addRecruit({100, 100});
    Recruit& follower = w.addRecruit({500, 500});
    w.control(leader);
    // The crate lies exactly where the follower stands, while the leader is more than 500 units
    // off.
    Pickup* crate = &addPickup(w, Class::PickupGrenades, {500, 500});
    EXPECT_TRUE(crate->isActive()); // no trigger: active at once
    w.step(10);
    EXPECT_TRUE(w.contains(crate));
    EXPECT_EQ(w.game.grenades, 0);
    leader.getBody()->setPosition({505, 505});
    w.step(2);
    EXPECT_FALSE(w.contains(crate));
    EXPECT_EQ(w.game.grenades, 3);
    (void)follower;
}

TEST(Pickup, AnySoldierWithFreeHandsTakesAPortableItem) {
    TestWorld w;
    Recruit& leader = w.addRecruit({100, 100});
    Recruit& follower = w.addRecruit({500, 500});
    Recruit& busy = w.addRecruit({900, 500});
    w.control(leader);
    Pickup* battery = &addPickup(w, Class::PickupPortable, {500, 500}, {}, Variants::CarBattery);
    Pickup* second = &addPickup(w, Class::PickupPortable, {900, 500}, {}, Variants::CarBattery);
    // The test means nothing unless this soldier's hands are full, so it ends here if the carry
    // fails.
    ASSERT_TRUE(busy.carry(second)); // hands already full
    w.step(2);
    EXPECT_FALSE(w.contains(battery));
    EXPECT_TRUE(follower.isCarrying(Variants::CarBattery));
    // Variant 0 does not stand for any item: the question is answered for the exact variant asked
    // about.
    EXPECT_FALSE(follower.isCarrying(0));
    // A carried item stays an actor of the world, unlike the battery the follower picked up, which
    // is gone.
    EXPECT_TRUE(w.contains(second));
}

TEST(Pickup, AWaitingPickupAppearsWithItsTriggerOrWhenTheTriggerIsMissing) {
    TestWorld w;
    FlagTrigger* flag = w.add(std::make_unique<FlagTrigger>());
    LevelData::Object object{Class::PickupGrenades, 7, {300, 500}, 0, 0, {{LevelData::PropertyKey::Trigger, "5"}}};
    // Made without addPickup, because this trigger has to be found in the map passed to link().
    Pickup& waiting = static_cast<Pickup&>(*w.add(createPickup(w.game, object)));
    waiting.link({{5, flag}});
    w.step(3);
    EXPECT_FALSE(waiting.isActive()) << "hidden while its trigger is false";
    flag->value = true;
    w.step(2);
    EXPECT_TRUE(waiting.isActive());
    // A trigger that cannot be found must not hide the crate for good, so it counts as no trigger.
    // The unreadable id below is treated the same way.
    Pickup& crate = addPickup(w, Class::PickupGrenades, {500, 500}, {{LevelData::PropertyKey::Trigger, "99"}});
    EXPECT_TRUE(crate.isActive()); // id 99 names no actor
    Pickup& junk = addPickup(w, Class::PickupGrenades, {700, 500}, {{LevelData::PropertyKey::Trigger, "x1"}});
    EXPECT_TRUE(junk.isActive());
}

TEST(Pickup, RankBoostPromotesTheLivingAndSaysWhenAllAreGenerals) {
    TestWorld w;
    Recruit& a = w.addRecruit({100, 100}, 2);
    Recruit& b = w.addRecruit({300, 100}, 6);
    w.control(a);
    addPickup(w, Class::PickupRankBoost, {100, 100});
    w.step(2);
    // The boost gives one rank to each soldier below the top: 2 becomes 3, and 6 stays 6. One
    // promotion is enough for the first of the two texts.
    EXPECT_EQ(a.getRank(), 3);
    EXPECT_EQ(b.getRank(), 6);
    EXPECT_EQ(w.game.hintText, "All skills boosted!");
    // The pickup is taken somewhere within the two steps just run, hence the tolerance of two
    // steps.
    EXPECT_NEAR(w.game.hintExpiry - w.now(), 2.5f, 2 * w.dt()) << "shown for 2.5 s from when it was taken";
    // Now both soldiers are at rank 6, so the next boost finds nobody to promote.
    a.getIdentity().rank = 6;
    addPickup(w, Class::PickupRankBoost, {100, 100});
    w.step(2);
    EXPECT_EQ(w.game.hintText, "All skills already at max!");
}

TEST(Pickup, TimePillsChangeTheClockFor600Steps) {
    TestWorld w;
    Recruit& a = w.addRecruit({100, 100});
    w.control(a);
    addPickup(w, Class::PickupTimeFast, {100, 100});
    w.step(2);
    EXPECT_EQ(w.game.timer.speedFactor, 3.0f);
    addPickup(w, Class::PickupTimeSlow, {100, 100});
    w.step(2);
    EXPECT_FLOAT_EQ(w.game.timer.speedFactor, 0.3f);
    // If the first reset were still running, it would set the speed back to 1 before the slow
    // pill's own 600 steps are over.
    EXPECT_EQ(w.count(ActorKind::PickupTimeReset), 1); // the fast pill's reset is cancelled
    // With the 2 steps above this makes 600 since the slow pill was laid down, and the clock is
    // still slow. Four more steps take it past the end.
    w.step(598);
    EXPECT_FLOAT_EQ(w.game.timer.speedFactor, 0.3f);
    w.step(4);
    EXPECT_EQ(w.game.timer.speedFactor, 1.0f);
}

TEST(Pickup, ACollectedRespawnPickupStaysButNeverComesBack) {
    TestWorld w;
    Recruit& a = w.addRecruit({100, 100});
    w.control(a);
    Pickup& crate = addPickup(w, Class::PickupGrenades, {100, 100}, {{LevelData::PropertyKey::Respawn, "true"}});
    w.step(2);
    EXPECT_EQ(w.game.grenades, 3);
    // The soldier stays on the spot for these 60 steps, so a crate that came back would be taken
    // again and raise the grenades above 3.
    w.step(60);
    EXPECT_TRUE(w.contains(&crate));
    EXPECT_TRUE(crate.isCollected());
    EXPECT_FALSE(crate.isActive());
    EXPECT_EQ(w.game.grenades, 3);
}

TEST(Pickup, MoneyAddsItsAmountAndOnlyThePlayerTakesMoneyOrAHint) {
    TestWorld w;
    Recruit& leader = w.addRecruit({100, 100});
    w.addRecruit({500, 500});
    w.control(leader);
    w.game.money = 40;
    Pickup* money = &addPickup(w, Class::PickupMoney, {500, 500}, {{LevelData::PropertyKey::Amount, "250"}});
    Pickup* hint = &addPickup(w, Class::PickupHint, {500, 500});
    w.step(10);
    EXPECT_TRUE(w.contains(money) && w.contains(hint)) << "a follower leaves them lying";
    EXPECT_EQ(w.game.money, 40);
    leader.getBody()->setPosition({505, 505});
    w.step(2);
    EXPECT_FALSE(w.contains(money));
    EXPECT_FALSE(w.contains(hint));
    // The 250 of the pickup are added to the 40 already there.
    EXPECT_EQ(w.game.money, 290);
    addPickup(w, Class::PickupMoney, {505, 505});
    w.step(2);
    EXPECT_EQ(w.game.money, 290) << "no Amount adds nothing";
}

// The sound of the kind, played once, as the pickup is taken.
TEST(Pickup, AFollowerLeavesEveryKindButThePortableLyingAndEachPlaysItsOwnSound) {
    struct Case {
        Class cls;
        SoundSet sound;
    } const cases[] = {
        {Class::PickupGrenades, Sounds::PickupAmmo()},       {Class::PickupHint, Sounds::PickupHint()},
        {Class::PickupMoney, Sounds::PickupMoney()},         {Class::PickupPortable, Sounds::PickupPortable()},
        {Class::PickupRankBoost, Sounds::PickupRankBoost()}, {Class::PickupTimeFast, Sounds::PickupTimeFast()},
        {Class::PickupTimeSlow, Sounds::PickupTimeSlow()}};
    for (Case const& c : cases) {
        SCOPED_TRACE(ClassName(c.cls));
        bool const anyoneTakesIt = c.cls == Class::PickupPortable;
        // Declared before the world, so it is there before the world starts and is destroyed after
        // it.
        GameVoices voices;
        TestWorld w;
        Recruit& leader = w.addRecruit({100, 100});
        w.addRecruit({500, 500});
        w.control(leader);
        // The variant is passed for every kind to keep one call for all cases; the portable needs
        // it to be a battery.
        Pickup* pickup = &addPickup(w, c.cls, {500, 500}, {}, Variants::CarBattery);
        w.step(10);
        // The portable is already gone by now, taken by the follower. The other kinds must still
        // lie there in silence until the leader comes.
        if (!anyoneTakesIt) {
            EXPECT_TRUE(w.contains(pickup) && pickup->isActive() && !pickup->isCollected());
            EXPECT_TRUE(voices.playing().empty());
            leader.getBody()->setPosition({505, 505});
            w.step(2);
        }
        EXPECT_FALSE(w.contains(pickup)) << "taken";
        std::vector<AudioSubmix::Channel const*> playing = voices.playing();
        // The list must have exactly one entry: a second would mean the sound was played twice,
        // and with none the next line would read past the end.
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_TRUE(GameVoices::playsOneOf(*playing[0], c.sound)) << playing[0]->bufferID;
    }
}

TEST(Pickup, EachKindIsDrawnAtItsOwnScale) {
    struct Case {
        Class cls;
        float scale;
    } const cases[] = {{Class::PickupGrenades, 0.9f}, {Class::PickupHint, 0.7f},      {Class::PickupMoney, 1.0f},
                       {Class::PickupPortable, 1.0f}, {Class::PickupRankBoost, 1.0f}, {Class::PickupTimeFast, 1.0f},
                       {Class::PickupTimeSlow, 1.0f}};
    // A new world for each case keeps the earlier pickups out of the way.
    for (Case c : cases) {
        TestWorld w;
        EXPECT_FLOAT_EQ(addPickup(w, c.cls, {500, 500}, {}, Variants::CarBattery).getScale(), c.scale)
            << ClassName(c.cls);
    }
}
