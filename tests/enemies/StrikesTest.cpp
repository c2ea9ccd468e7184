/*
 * Runs air strikes, sonic booms, smoke generators and rockets in a stepped world and checks them
 * against the clock, the energy of dummy targets and the actors left over. The air strike tests
 * add their actors under ids, name those ids in the strike's properties and call link() last,
 * after which the strike's targets and planes can be read. Dummies take damage only as bodies on
 * the map, so a test puts them there itself. Raw pointers from add() are used to watch an actor,
 * and once it may have gone they serve only for contains().
 */
#include "EnemyWorld.h"

#include "game/effects/FXList.h"
#include "game/props/Decal.h"
#include "game/squad/Mark.h"
#include "game/strikes/AirStrike.h"
#include "game/strikes/Rocket.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/strikes/SonicBoom.h"

#include <gtest/gtest.h>

namespace {

using Key = LevelData::PropertyKey;

// A 1000 x 1000 world with one strike over three marks. The properties skip Target4 and point
// Target3 at a dummy, so the strike must cope with a gap and with an id that is no mark. The bands
// are 200 units high: the marks at y = 100 and y = 150 share the first, and the one at y = 700
// lies in the fourth, from 600 to 800.
struct StrikeWorld : EnemyWorld {
    StrikeWorld() : EnemyWorld({1000, 1000}) {
        trigger = add(std::make_unique<FlagTrigger>(), 1);
        add(createMark(game, object(Class::Mark, 2, {0, 100})), 2);
        add(createMark(game, object(Class::Mark, 3, {600, 150})), 3);
        add(createMark(game, object(Class::Mark, 4, {300, 700})), 4);
        add(std::make_unique<TargetDummy>(game, Vector2{0, 0}), 5); // not a mark: ignored
        strike = add(std::make_unique<AirStrike>(game, object(Class::AirStrike, 6, {0, 0},
                                                              {{Key::Trigger, "1"},
                                                               {Key::Target1, "2"},
                                                               {Key::Target2, "3"},
                                                               {Key::Target3, "5"},
                                                               {Key::Target5, "4"}})),
                     6);
        // Comes after the trigger, the marks and the strike are in, since the strike knows them
        // only by id.
        link();
    }

    // The dummy has 10 energy, enough to outlive a bomb, so a test can read how much it lost. Its
    // body goes on the map before the move; that pointer stays good because moving a unique_ptr
    // does not move the dummy itself.
    TargetDummy* victimAt(Vector2 p) {
        auto dummy = std::make_unique<TargetDummy>(game, p, 10.0f);
        game.map.add(&dummy->body);
        return add(std::move(dummy));
    }

    FlagTrigger* trigger;
    AirStrike* strike;
};

TEST(AirStrike, WaitsForItsTriggerThenBombsEachMarkAsTheSweepPasses) {
    StrikeWorld w;
    // Two marks share the top band; one plane per band that holds a mark.
    ASSERT_EQ(w.strike->getPlanes().size(), 2u);
    // A plane flies at the centre of its band, not at the height of a mark: (0 + 200) / 2 = 100
    // and (600 + 800) / 2 = 700.
    EXPECT_FLOAT_EQ(w.strike->getPlanes()[0].y, 100.0f);
    EXPECT_FLOAT_EQ(w.strike->getPlanes()[1].y, 700.0f);
    EXPECT_EQ(w.strike->getTargets().size(), 3u);

    // Ten units from the first mark, so its bomb must hurt this one; the other stands more than
    // 600 units from the nearest mark and must come through whole.
    TargetDummy* nearFirst = w.victimAt({0, 110});
    TargetDummy* farAway = w.victimAt({900, 900});
    // Longer than the 1.25 s a started strike needs to reach its first mark, so a strike that
    // ignored its trigger would show here.
    w.stepUntil(2.0f);
    EXPECT_FALSE(w.strike->hasStarted());
    EXPECT_EQ(w.count(ActorKind::Projectile), 0);
    // Another actor leaving does not make it forget its trigger.
    w.game.removeActor(w.victimAt({900, 100}));
    w.step(1);

    // The clock is read after the step in which the strike sees its trigger, so the times below
    // count from the start of the sweep.
    w.trigger->value = true;
    w.step(1);
    float const start = w.now();
    // The mark at x = 0 is bombed just after 1.25 s.
    EXPECT_TRUE(w.stepUntil(1.4f, [&] { return w.count(ActorKind::Projectile) == 1; }));
    // The line starts 250 units left of the world and moves 200 units a second: 250 / 200 = 1.25 s
    // to x = 0.
    EXPECT_NEAR(w.now() - start, 1.25f, 0.02f);
    EXPECT_FLOAT_EQ(nearFirst->energy.getValue(), 10.0f);
    // Its blast follows 3 s later.
    EXPECT_TRUE(w.stepUntil(3.2f, [&] { return w.count(ActorKind::Explosion) == 1; }));
    // 1.25 s to the mark and 3 s of fall.
    EXPECT_NEAR(w.now() - start, 4.25f, 0.05f);
    EXPECT_TRUE(w.stepUntil(0.5f, [&] { return nearFirst->energy.getValue() < 10.0f; }));
    EXPECT_FLOAT_EQ(nearFirst->energy.getValue(), 8.0f);

    EXPECT_TRUE(w.stepUntil(10.0f, [&] { return !w.contains(w.strike); }));
    // The line leaves 250 units past the right edge: (1000 + 500) / 200 s.
    EXPECT_NEAR(w.now() - start, 7.5f, 0.05f);
    EXPECT_FLOAT_EQ(farAway->energy.getValue(), 10.0f);
}

TEST(AirStrike, WithoutATriggerItNeverStarts) {
    EnemyWorld w({1000, 1000});
    auto* strike =
        w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 2, {0, 0}, {{Key::Trigger, "9"}})), 2);
    // Without the property it names no trigger, not even the one at id 1.
    auto* unnamed = w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 3, {0, 0})), 3);
    w.add(std::make_unique<FlagTrigger>(), 1)->value = true;
    w.link();
    w.stepUntil(10.0f);
    EXPECT_FALSE(strike->hasStarted());
    EXPECT_TRUE(w.contains(strike));
    EXPECT_FALSE(unnamed->hasStarted());
}

// The dummies stand 130 and 160 units from the centre, one on each side of the boom's reach.
// Energy is read after the boom has gone: 1.0 - 0.6 = 0.4 shows a single hit.
TEST(SonicBoom, HurtsEverythingInItsCircleOnceAndGoes) {
    EnemyWorld w;
    auto* inside = w.add(std::make_unique<TargetDummy>(w.game, Vector2{630, 500}, 1.0f));
    auto* outside = w.add(std::make_unique<TargetDummy>(w.game, Vector2{660, 500}, 1.0f));
    w.game.map.add(&inside->body);
    w.game.map.add(&outside->body);
    auto boom = std::make_unique<SonicBoom>(w.game, Vector2{500, 500});
    boom->place();
    SonicBoom* b = w.add(std::move(boom));
    EXPECT_TRUE(w.stepUntil(3.0f, [&] { return !w.contains(b); }));
    EXPECT_FLOAT_EQ(inside->energy.getValue(), 0.4f);
    EXPECT_FLOAT_EQ(outside->energy.getValue(), 1.0f);
}

// With both delays at 0.5 s the next think time can be foretold. Each pass waits until the clock
// reaches the noted time, and the following pass expects a new one half a second ahead, so the
// generator must think in the very step that reaches it.
TEST(SmokeGenerator, EqualDelaysGiveAFixedInterval) {
    EnemyWorld w;
    auto* smoke = w.add(std::make_unique<SmokeGenerator>(w.game, Vector2{10, 10}, 0.5f, 0.5f));
    w.step(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(smoke->nextThinkTime - w.now(), 0.5f, 1e-4f);
        float const next = smoke->nextThinkTime;
        EXPECT_TRUE(w.stepUntil(0.6f, [&] { return w.now() >= next; }));
    }
}

// Soldier and wall both stand on the line of flight, at x = 300 and x = 600. The rocket must pass
// the first and burst on the second.
TEST(Rocket, FliesThroughSoldiersAndExplodesOnTheNextBlocker) {
    EnemyWorld w;
    auto* soldier = w.add(std::make_unique<TargetDummy>(w.game, Vector2{300, 500}, 1.0f, ActorKind::Recruit));
    soldier->body.material = BodyMaterial::Recruit;
    w.game.map.add(&soldier->body);
    auto* wall = w.add(std::make_unique<TargetDummy>(w.game, Vector2{600, 500}, 1.0f, ActorKind::None));
    wall->body.material = BodyMaterial::Building;
    w.game.map.add(&wall->body);
    auto rocket = std::make_unique<Rocket>(w.game, Vector2{100, 500}, Vector2{900, 500});
    rocket->place();
    Rocket* r = w.add(std::move(rocket));
    w.step(1);
    // The first step is flown at a fifth of the top speed of 520 units a second: 0.2 x 520 / 60 =
    // 1.73, so x is about 101.73.
    EXPECT_NEAR(r->getBody()->getPosition().x, 100 + 0.2f * 520 / 60, 0.01f);
    EXPECT_TRUE(w.stepUntil(2.0f, [&] { return !w.contains(r); }));
    EXPECT_EQ(w.count(ActorKind::Explosion), 1);
    EXPECT_EQ(w.all<Decal>().size(), 1u) << "a scorch mark where it burst";
    // Gives the explosion time to act before the soldier, 300 units from the wall, is found
    // unhurt.
    w.stepUntil(1.0f);
    EXPECT_FLOAT_EQ(soldier->energy.getValue(), 1.0f);
}

TEST(AirStrike, PlanesTakeTheirBandsCentreAFixedSpeedFactorAndARandomScale) {
    StrikeWorld w;
    // A reference, so the check at the end reads where the planes have moved to and not where they
    // began.
    auto const& planes = w.strike->getPlanes();
    ASSERT_EQ(planes.size(), 2u);
    // 0.95 + ((i * i + 123) mod 15) / 15 for the i-th plane.
    EXPECT_NEAR(planes[0].speed, 0.95f + 3.0f / 15, 1e-5f);
    EXPECT_NEAR(planes[1].speed, 0.95f + 4.0f / 15, 1e-5f);
    for (auto const& plane : planes) {
        EXPECT_GE(plane.scale, 2.0f);
        EXPECT_LE(plane.scale, 3.0f);
    }
    w.trigger->value = true;
    w.step(1);
    float const start = w.now();
    w.runFor(2.0f);
    float const sweep = (w.now() - start) * 200 - 250;
    // After 2 s the line is at 2 x 200 - 250 = 150 and the first plane at 1.15 x 150 = 172.5. The
    // factor scales the position itself, so a plane trails the line left of x = 0 and leads it to
    // the right.
    EXPECT_NEAR(planes[0].x, planes[0].speed * sweep, 1.0f);
}

// y = 200 is where the first band ends and the second begins. One plane at 300, the centre of 200
// to 400, shows that the mark is counted once and in the lower band on screen. No trigger is
// named: planes are laid out without one.
TEST(AirStrike, AMarkOnABandsLowerEdgeBelongsToTheNextBandOnly) {
    EnemyWorld w({1000, 1000});
    w.add(createMark(w.game, w.object(Class::Mark, 2, {300, 200})), 2);
    auto* strike =
        w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 3, {0, 0}, {{Key::Target1, "2"}})), 3);
    w.link();
    ASSERT_EQ(strike->getPlanes().size(), 1u);
    EXPECT_FLOAT_EQ(strike->getPlanes()[0].y, 300.0f);
}

// Any of the ten target keys names a mark, the first and the last alike.
TEST(AirStrike, TakesItsMarksFromTarget1ToTarget10) {
    for (Key key : {Key::Target1, Key::Target10}) {
        SCOPED_TRACE(int(key));
        EnemyWorld w({1000, 1000});
        w.add(createMark(w.game, w.object(Class::Mark, 2, {300, 500})), 2);
        auto* strike =
            w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 3, {0, 0}, {{key, "2"}})), 3);
        w.link();
        EXPECT_EQ(strike->getTargets().size(), 1u);
        ASSERT_EQ(strike->getPlanes().size(), 1u);
        EXPECT_FLOAT_EQ(strike->getPlanes()[0].y, 500.0f);
    }
}

// The sweep runs on its own clock and needs neither marks nor planes, so an empty strike still
// ends and leaves the world.
TEST(AirStrike, WithoutTargetsItStillSweepsAndGoes) {
    EnemyWorld w({600, 600});
    auto* trigger = w.add(std::make_unique<FlagTrigger>(), 1);
    trigger->value = true;
    auto* strike =
        w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 2, {0, 0}, {{Key::Trigger, "1"}})), 2);
    w.link();
    EXPECT_TRUE(strike->getPlanes().empty());
    w.step(1);
    float const start = w.now();
    EXPECT_TRUE(w.stepUntil(6.0f, [&] { return !w.contains(strike); }));
    // (600 + 2 x 250) / 200 s, and one step more to go.
    EXPECT_NEAR(w.now() - start, 5.5f, 0.05f);
    EXPECT_EQ(w.count(ActorKind::Projectile), 0);
}

// The three grounds differ only in the bubbles they should give; delay, damage and duration must
// hold on each.
TEST(SonicBoom, DealsItsDamageOnceAfterItsDelayAndBubblesOnlyOverDeepWater) {
    for (BodyMaterial ground : {BodyMaterial::DeepWater, BodyMaterial::ShallowWater, BodyMaterial::None}) {
        EnemyWorld w;
        if (ground != BodyMaterial::None)
            w.addWater({400, 400}, {200, 200}, ground);
        auto* victim = w.add(std::make_unique<TargetDummy>(w.game, Vector2{520, 500}, 1.0f));
        w.game.map.add(&victim->body);
        auto boom = std::make_unique<SonicBoom>(w.game, Vector2{500, 500});
        boom->place();
        SonicBoom* b = w.add(std::move(boom));
        float const born = w.now();
        EXPECT_GE(b->getDamageDelay(), 0.2f);
        EXPECT_LE(b->getDamageDelay(), 0.325f);
        EXPECT_GE(b->getDuration(), 1.4f);
        EXPECT_LE(b->getDuration(), 1.9f);
        // Just short of 0.2 s, the shortest delay. The next wait runs to about 0.39 s, past the
        // longest, 0.325 s.
        w.stepUntil(0.19f);
        EXPECT_FLOAT_EQ(victim->energy.getValue(), 1.0f) << "not before its delay";
        EXPECT_TRUE(w.stepUntil(0.2f, [&] { return victim->energy.getValue() < 1.0f; }));
        // Read while the boom is still there: it lasts at least 1.4 s, and after the next wait b
        // may no longer be followed.
        EXPECT_GT(w.now() - born, b->getDamageDelay());
        EXPECT_TRUE(w.stepUntil(2.0f, [&] { return !w.contains(b); }));
        // The same loss of 0.6 at 20 units as the other boom test finds at 130, so the damage does
        // not fall with distance.
        EXPECT_FLOAT_EQ(victim->energy.getValue(), 0.4f);
        int bubbles = 0;
        for (FX const& fx : w.game.fx->effects)
            bubbles += fx.kind == FXKind::Bubble;
        if (ground == BodyMaterial::DeepWater) {
            EXPECT_GE(bubbles, 3);
            EXPECT_LE(bubbles, 5);
        } else {
            EXPECT_EQ(bubbles, 0) << int(ground);
        }
    }
}

// Only the body's material varies; the actor kind stays None, so the outcome rests on the material
// alone. Each case has a world of its own.
TEST(Rocket, ReachesTopSpeedAtAQuarterSecondAndBurstsOnEveryBlockingMaterialOnly) {
    using M = BodyMaterial;
    struct Case {
        M material;
        bool bursts;
    };
    Case const cases[] = {
        {M::Barrel, true},     {M::Obstacle, true},    {M::Building, true}, {M::Creature, true},
        {M::Robot, true},      {M::LaserTurret, true}, {M::Border, true},   {M::Mine, true},
        {M::Saucer, true},     {M::Vehicle, true},     {M::Recruit, false}, {M::ShallowWater, false},
        {M::DeepWater, false}, {M::Raft, false},       {M::Missile, false}, {M::Item, false},
    };
    for (Case const& c : cases) {
        EnemyWorld w;
        auto* thing = w.add(std::make_unique<TargetDummy>(w.game, Vector2{600, 500}, 1.0f, ActorKind::None));
        thing->body.material = c.material;
        w.game.map.add(&thing->body);
        w.runFor(1.0f); // fired a while into the level: its age, not the clock, sets its speed
        auto rocket = std::make_unique<Rocket>(w.game, Vector2{100, 500}, Vector2{900, 500});
        rocket->place();
        Rocket* r = w.add(std::move(rocket));
        w.step(1);
        EXPECT_NEAR(r->getBody()->getPosition().x, 100 + 0.2f * 520 / 60, 0.01f);
        // At most 140 units are flown by now, so the rocket is still short of the thing at x = 600
        // and its body can be read.
        w.runFor(0.25f);
        float const x = r->getBody()->getPosition().x;
        w.step(1);
        // At full speed a step covers 520 / 60 = 8.67 units.
        EXPECT_NEAR(r->getBody()->getPosition().x - x, 520.0f / 60, 0.01f);
        // At 520 units a second this is 780 units, well past the thing, so a rocket still in the
        // world has flown through it.
        w.stepUntil(1.5f, [&] { return !w.contains(r); });
        EXPECT_EQ(!w.contains(r), c.bursts) << int(c.material);
    }
}

} // namespace
