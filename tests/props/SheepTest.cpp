/*
 * Puts sheep in a simulated field and checks how they change state, how fast and how far they run,
 * how they are penned, die and sound. A test builds sheep, marks and triggers from level objects,
 * calls link() once those that name each other by id exist, then advances the world in steps and
 * reads the sheep. Danger comes as a body of a chosen kind placed near the sheep, and ends when
 * that body is taken off the map. Tests that compare several cases build a fresh Pasture for each,
 * so no case inherits actors from the one before.
 */
#include <gtest/gtest.h>

#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/sheep/Sheep.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/strikes/SonicBoom.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/triggers/TriggerFactory.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ExplosionType.h"
#include "game/world/ActorBuilders.h"
#include "game/world/GameGeometry.h"
#include "tests/audio/GameVoices.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

namespace {

using Key = LevelData::PropertyKey;

// An open field with search nodes, sheep and marks built from level objects.
struct Pasture : TestWorld {
    // The nodes are built once, before a test places its objects.
    Pasture() : TestWorld({1200, 1200}) { game.map.buildSearchNodes(); }

    // The builder must be of Class::Sheep, as the cast is unchecked. The game owns the actor, so
    // the returned pointer is only borrowed and dangles once a dead sheep is removed. The id
    // entered in byId is the number that properties such as PenMark and PathMark use to name an
    // object.
    Sheep* sheep(ObjectBuilder const& o) {
        auto* s = static_cast<Sheep*>(game.addActor(buildPropActor(game, o.get())));
        byId[int(o.get().id)] = s;
        return s;
    }
    Actor* mark(ObjectBuilder const& o) {
        Actor* m = game.addActor(createMark(game, o.get()));
        byId[int(o.get().id)] = m;
        return m;
    }
    // A stand-in of the given kind with a body on the map.
    TestActor* intruder(ActorKind kind, Vector2 p) {
        auto* a = static_cast<TestActor*>(game.addActor(std::make_unique<TestActor>(game, kind)));
        // The body is 10 units square about p, so its near edge lies 5 units closer to a sheep
        // than p does.
        game.map.add(&a->giveBody(BodyMaterial::None, p, 10, 10));
        return a;
    }
    // Counts 60 steps to the second and drops a fraction of a step: 0.5 s is 30 steps.
    void seconds(float s) { step(int(s * 60)); }
};

struct Field : ::testing::Test, Pasture {};

TEST_F(Field, CalmSheepIgnoresASoldierButBoltsFromAShot) {
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    EXPECT_EQ(s->getState(), SheepState::Idle);

    // The near edge is 35 units away, well within the 65 units at which danger frightens, so it is
    // the soldier's kind and not his distance that leaves the sheep calm.
    TestActor* soldier = intruder(ActorKind::Recruit, {640, 600});
    seconds(1);
    EXPECT_EQ(s->getState(), SheepState::Idle);
    EXPECT_EQ(s->getPosition(), Vector2(600, 600));

    TestActor* shot = intruder(ActorKind::Projectile, {600, 640});
    seconds(0.5f);
    EXPECT_EQ(s->getState(), SheepState::Fleeing);
    // With the shot gone, only the soldier is left to keep the sheep running.
    game.map.remove(shot->getBody());

    // Now the soldier's presence drives it on, away from him.
    Vector2 const before = s->getPosition();
    // He is put on the sheep's right, so running away from him means a falling x.
    soldier->getBody()->setPosition(before + Vector2(40, 0));
    seconds(2);
    EXPECT_EQ(s->getState(), SheepState::Fleeing);
    EXPECT_LT(s->getPosition().x, before.x - 20);
}

TEST_F(Field, FrightenedSheepWithoutPathCalmsDownAndStandsWhereItStopped) {
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    TestActor* alien = intruder(ActorKind::Alien, {650, 600});
    seconds(0.5f);
    EXPECT_EQ(s->getState(), SheepState::Fleeing);
    game.map.remove(alien->getBody());

    // Outlasts the five seconds of flight and the wait for the next look.
    seconds(7);
    EXPECT_EQ(s->getState(), SheepState::Idle);
    Vector2 const stopped = s->getPosition();
    EXPECT_LT(stopped.x, 600);
    // A second reading after a pause shows that the sheep has really stopped and is not still
    // finishing its run.
    seconds(2);
    EXPECT_EQ(s->getPosition(), stopped);
}

TEST_F(Field, SheepIgnoringDangerNeverFlees) {
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}).with(Key::IgnoreDanger, "true"));
    link();
    // Both dangers have their near edge 25 units off, so without the property either would be
    // close enough to frighten.
    intruder(ActorKind::Alien, {630, 600});
    intruder(ActorKind::Explosion, {600, 630});
    seconds(3);
    EXPECT_EQ(s->getState(), SheepState::Idle);
    EXPECT_EQ(s->getPosition(), Vector2(600, 600));
}

TEST_F(Field, FurBallsNeverFrightenASheep) {
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    intruder(ActorKind::FurBall, {630, 600});
    seconds(2);
    EXPECT_EQ(s->getState(), SheepState::Idle);
}

TEST_F(Field, DrivenSheepNearItsPenWalksInAndStays) {
    // The pen is 150 units away, within the 200 at which a driven sheep makes for it.
    Actor* pen = mark(ObjectBuilder(Class::SheepPenMark, 9).at({450, 600}));
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}).with(Key::PenMark, "9"));
    link();
    EXPECT_FALSE(s->isPenned());

    TestActor* alien = intruder(ActorKind::Alien, {650, 600});
    seconds(0.5f);
    game.map.remove(alien->getBody());
    EXPECT_EQ(s->getState(), SheepState::ToPen);

    // At 40 units a second the 150 units take under 4 s, which leaves plenty to spare.
    seconds(10);
    EXPECT_EQ(s->getState(), SheepState::Penned);
    EXPECT_TRUE(s->isPenned());
    EXPECT_TRUE(GameGeometry::WithinRange(s->getPosition(), pen->getBody()->getPosition(), 20));

    // Penned sheep are never scared again.
    intruder(ActorKind::Alien, s->getPosition() + Vector2(30, 0));
    seconds(2);
    EXPECT_EQ(s->getState(), SheepState::Penned);
}

TEST_F(Field, OnlyASheepDrivenWithin200UnitsOfItsPenMakesForIt) {
    for (float away : {195.0f, 205.0f}) {
        Pasture f;
        f.mark(ObjectBuilder(Class::SheepPenMark, 9).at({600 - away, 600}));
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}).with(Key::PenMark, "9"));
        f.link();
        // From the side, so its flight does not take it nearer the pen.
        f.intruder(ActorKind::Alien, {600, 650});
        // One step is enough for the first look, and the sheep has hardly moved by then, so the
        // distance that decides is still the one it was placed at.
        f.step(1);
        EXPECT_EQ(s->getState(), away < 200 ? SheepState::ToPen : SheepState::Fleeing) << away;
    }
}

TEST_F(Field, PenHoldsWhileLivingSheepAreParkedButNotInTheStepOneDies) {
    mark(ObjectBuilder(Class::SheepPenMark, 8).at({450, 600}));
    mark(ObjectBuilder(Class::SheepPenMark, 9).at({450, 700}));
    Sheep* a = sheep(ObjectBuilder(Class::Sheep, 1).at({550, 600}).with(Key::PenMark, "8"));
    Sheep* b = sheep(ObjectBuilder(Class::Sheep, 2).at({550, 700}).with(Key::PenMark, "9"));
    Sheep* free = sheep(ObjectBuilder(Class::Sheep, 3).at({1000, 1000}));
    Trigger* pen = game.addActor(createTrigger(game, ObjectBuilder(Class::TriggerSheepInPen, 20).get()))->getTrigger();
    link();
    auto penned = [&] {
        // Clearing first makes each call a new round of evaluation. That is how two calls in a row
        // can give different answers although the world does not step between them.
        game.evaluator->clear();
        return game.evaluator->eval(pen);
    };
    // Sends both in without a fright. Each is 100 units from its pen, about 2.5 s at 40 a second.
    a->park();
    b->park();
    seconds(10);
    ASSERT_TRUE(a->isPenned() && b->isPenned());
    EXPECT_FALSE(penned()) << "one sheep still roams";

    // Sheep have an energy of 1, so 5 is deadly.
    free->getEnergy()->damage(5);
    EXPECT_FALSE(penned()) << "a death does not pen the others in its own step";
    EXPECT_TRUE(penned()) << "every living sheep is parked";

    a->getEnergy()->damage(5);
    b->getEnergy()->damage(5);
    EXPECT_FALSE(penned());
    // The call before could be false merely because sheep had just died; this one has no new death
    // and so tests the empty field alone.
    EXPECT_FALSE(penned()) << "with no sheep alive none is penned";
}

TEST_F(Field, SheepFollowsItsLinkedMarksAndStopsAtTheLast) {
    mark(ObjectBuilder(Class::LinkedMark, 5).at({640, 600}).with(Key::NextMark, "6"));
    // This mark names no next one, so the path ends here. The way is 40 + 40 = 80 units, 4 s at 20
    // a second, and the test waits 6.
    mark(ObjectBuilder(Class::LinkedMark, 6).at({640, 640}));
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}).with(Key::PathMark, "5"));
    link();
    EXPECT_EQ(s->getState(), SheepState::FollowPath);
    seconds(6);
    EXPECT_EQ(s->getState(), SheepState::Idle);
    EXPECT_TRUE(GameGeometry::WithinRange(s->getPosition(), {640, 640}, 2));
}

TEST_F(Field, KilledSheepBurstsAndIsRemovedAtItsNextThink) {
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    // The sheep is in this count and still in the list after the first step, so the growth seen
    // below is one stain plus three or four pieces: 4 or 5.
    size_t const before = game.actors.size();
    s->getEnergy()->damage(5);
    step(1);
    EXPECT_EQ(s->getState(), SheepState::Dead);
    EXPECT_FALSE(game.map.anyInRadius({600, 600}, 5, [&](Body* b) { return b->owner == s; }));
    // A blood stain and three or four pieces of debris.
    EXPECT_GE(game.actors.size(), before + 4);
    EXPECT_LE(game.actors.size(), before + 5);
    step(1);
    // The sheep may be destroyed by now, so its address is compared but not read through.
    for (auto& a : game.actors)
        EXPECT_NE(a.get(), static_cast<Actor*>(s));
}

// The three sheep stand 300 units apart in y, so the danger meant for one does not reach another.
TEST_F(Field, SheepWalksItsPathAt20FleesAt50AndGoesToItsPenAt40) {
    mark(ObjectBuilder(Class::LinkedMark, 5).at({1000, 300}));
    Sheep* walker = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 300}).with(Key::PathMark, "5"));
    Sheep* runner = sheep(ObjectBuilder(Class::Sheep, 2).at({600, 600}));
    mark(ObjectBuilder(Class::SheepPenMark, 9).at({400, 900}));
    Sheep* homing = sheep(ObjectBuilder(Class::Sheep, 3).at({550, 900}).with(Key::PenMark, "9"));
    link();
    TestActor* wolf = intruder(ActorKind::Alien, {660, 600});
    TestActor* fox = intruder(ActorKind::Alien, {610, 900});
    step(1);
    ASSERT_EQ(runner->getState(), SheepState::Fleeing);
    ASSERT_EQ(homing->getState(), SheepState::ToPen);
    game.map.remove(wolf->getBody());
    game.map.remove(fox->getBody());
    // Measured only after the step that frightened them, so the half second holds nothing but
    // steady movement: 10, 25 and 20 units at 20, 50 and 40 a second.
    Vector2 const walkFrom = walker->getPosition(), runFrom = runner->getPosition(), homeFrom = homing->getPosition();
    seconds(0.5f);
    EXPECT_NEAR(walker->getPosition().x - walkFrom.x, 10, 0.01f);
    EXPECT_NEAR(runFrom.x - runner->getPosition().x, 25, 0.01f);
    EXPECT_NEAR(homeFrom.x - homing->getPosition().x, 20, 0.01f);
}

TEST_F(Field, DangerWithin65UnitsFrightensAndFleeingLastsFiveSecondsPastTheLast) {
    struct Case {
        float distance; // from the sheep to the near edge of a 10-unit alien
        bool flees;
    };
    for (Case c : {Case{64, true}, Case{66, false}}) {
        Pasture f;
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
        f.link();
        // The 5 is half the alien's width: for 64 its centre is at 669 and its near edge at 664.
        TestActor* alien = f.intruder(ActorKind::Alien, {600 + c.distance + 5, 600});
        f.seconds(0.5f);
        EXPECT_EQ(s->getState() == SheepState::Fleeing, c.flees) << c.distance;
        if (!c.flees)
            continue;
        // The sheep starts 64 units from the edge and is past 65 after two steps of flight, so its
        // last fright may lie almost the whole half second before this moment. The lower bound
        // below gives that 0.5 s back.
        float const lastFright = f.now();
        f.game.map.remove(alien->getBody());
        // Its next looks find nothing: it calms down on the first look past 5 s.
        EXPECT_TRUE(f.stepUntil(6.0f, [&] { return s->getState() != SheepState::Fleeing; }));
        EXPECT_GT(f.now() - lastFright, 5.0f - 0.5f);
        // The 0.2 s is the longest wait for the next look, and two steps are allowed for rounding
        // to whole steps.
        EXPECT_LE(f.now() - lastFright, 5.0f + 0.2f + 2 * f.dt());
    }
}

TEST_F(Field, SheepKilledInWaterLeavesNoStainButStillBursts) {
    // The dry case is the control: without it, a missing stain could also mean that no stain is
    // ever made.
    for (bool wet : {false, true}) {
        Pasture f;
        if (wet)
            f.addWater({500, 500}, {200, 200}, BodyMaterial::ShallowWater);
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
        f.link();
        s->getEnergy()->damage(5);
        f.step(1);
        EXPECT_EQ(f.all<BloodStain>().size(), wet ? 0u : 1u) << wet;
        size_t const pieces = f.all<Debris>().size();
        EXPECT_GE(pieces, 3u) << wet;
        EXPECT_LE(pieces, 4u) << wet;
    }
}

TEST_F(Field, SheepLooksForDangerEveryFifthOfASecond) {
    // Whenever the danger comes, the next look sees it: at most 0.2 s and a step later.
    for (int late = 0; late < 15; ++late) {
        Pasture f;
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
        f.link();
        f.step(1 + late);
        f.intruder(ActorKind::Alien, {650, 600});
        int steps = 0;
        // The limit of 60 steps ends the loop if the sheep does not react, and the check below
        // then fails.
        while (s->getState() != SheepState::Fleeing && steps < 60) {
            f.step(1);
            ++steps;
        }
        EXPECT_LE(steps, 14) << late;
    }
}

TEST_F(Field, ASonicBoomsWholeSquareFrightensASheepBeyondItsHurtingCircle) {
    // The boom's body is 280 units square: a sheep 50 units past its edge
    // sees it, though the 140-unit circle that hurts does not reach it.
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({790, 600}));
    link();
    auto boom = std::make_unique<SonicBoom>(game, Vector2{600, 600});
    boom->place();
    // The game takes the boom over here and leaves the pointer empty, so place() has to come
    // first.
    game.addActor(std::move(boom));
    seconds(0.5f);
    EXPECT_EQ(s->getState(), SheepState::Fleeing);
    // Its full energy shows that it was frightened but not hurt.
    EXPECT_FLOAT_EQ(s->getEnergy()->getValue(), 1.0f);
}

TEST_F(Field, ABlastsSquareBodyFrightensASheepWithinDangerOfItsEdge) {
    // A grenade's blast has a body 200 units square round its centre: a sheep
    // frightens within 65 units of its edge, along either axis.
    struct Case {
        Vector2 offset;
        bool flees;
    };
    // The body's edge is 100 units from the centre, so 164 lies 64 past it and 166 lies 66 past
    // it, one unit to either side of the limit.
    for (Case c : {Case{{164, 0}, true}, Case{{166, 0}, false}, Case{{0, 164}, true}, Case{{0, 166}, false}}) {
        Pasture f;
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at(Vector2(600, 600) + c.offset));
        f.link();
        ExplosionType grenade = ExplosionTypeGrenade();
        // Without debris, nothing thrown out by the blast can affect the result. The type is a
        // local copy, so other blasts keep theirs.
        grenade.debrisCount = 0;
        Explosion::setOff(f.game, {600, 600}, grenade);
        f.seconds(0.5f);
        EXPECT_EQ(s->getState() == SheepState::Fleeing, c.flees) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(Field, AFleeingSheepRunsOnAt50WithoutAPauseAtEachNewGoal) {
    // Its first goal lies 60.4 units off: it is reached, and renewed, twice in
    // 3 s, each time moving on in the same step, so it never falls behind 50/s.
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    TestActor* wolf = intruder(ActorKind::Alien, {660.4f, 600});
    step(1);
    ASSERT_EQ(s->getState(), SheepState::Fleeing);
    game.map.remove(wolf->getBody());
    Vector2 const from = s->getPosition();
    step(180);
    EXPECT_EQ(s->getState(), SheepState::Fleeing);
    float const run = from.x - s->getPosition().x;
    EXPECT_GE(run, 150 - 0.01f);
    // Moving on in the step that reaches a goal can add up to one step's run, 50/60 of a unit, for
    // each of the two renewals.
    EXPECT_LE(run, 150 + 2 * 50 * dt());
    // The wolf stood exactly level with the sheep, so the flight has no sideways part.
    EXPECT_FLOAT_EQ(s->getPosition().y, 600);
}

TEST_F(Field, AFleeingSheepRenewsItsGoalAtMostEveryPointSixSeconds) {
    // Frightened from 10 units off, each goal is 10 units on: reached in 0.2 s,
    // then it waits out the 0.6 s since the last renewal: five goals in 3 s.
    Sheep* s = sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    link();
    TestActor* alien = intruder(ActorKind::Alien, {610, 600});
    step(1);
    ASSERT_EQ(s->getState(), SheepState::Fleeing);
    game.map.remove(alien->getBody());
    seconds(3);
    ASSERT_EQ(s->getState(), SheepState::Fleeing);
    float const run = 600 - s->getPosition().x;
    // Goals come at 0, 0.6, 1.2, 1.8 and 2.4 s, 10 units each. The tolerance of 1 leaves room for
    // one further step of 0.83 units.
    EXPECT_NEAR(run, 50, 1) << "at 50 a second without a pause it would run 150";
}

// How many of the voices started on the game submix play a sound of the set.
int heard(GameVoices const& voices, SoundSet set) {
    int n = 0;
    for (AudioSubmix::Channel const* v : voices.playing())
        for (size_t i = 0; i < set.count; ++i)
            n += soundBank.lookup(set.ids[i]) == v->bufferID;
    return n;
}

TEST(SheepSound, AHitToMinusOneSoundsSmallGibsAndAHarderOneBigGibs) {
    struct Case {
        float damage; // from its energy of 1
        bool big;
    };
    // Energy 1 less 2 is exactly -1, the last value that still gives the small sound; 1 less 2.5
    // is -1.5 and gives the big one.
    for (Case c : {Case{2.0f, false}, Case{2.5f, true}}) {
        // Made before the field, so it is there for each sound the field starts and is destroyed
        // after it.
        GameVoices voices;
        Pasture f;
        // Listening from the sheep's own spot keeps distance out of the result.
        SetSoundListener({600, 600});
        Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
        f.link();
        s->getEnergy()->damage(c.damage);
        f.step(1);
        ASSERT_EQ(s->getState(), SheepState::Dead) << c.damage;
        EXPECT_EQ(heard(voices, Sounds::GibsLow()), c.big ? 0 : 1) << c.damage;
        EXPECT_EQ(heard(voices, Sounds::GibBig()), c.big ? 1 : 0) << c.damage;
    }
}

TEST(SheepSound, AFrightenedSheepBleatsAndNeverTwiceAtOnce) {
    // Nothing is mixed here, so a started bleat plays on for good.
    GameVoices voices;
    Pasture f;
    SetSoundListener({600, 600});
    Sheep* s = f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    f.link();
    TestActor* alien = f.intruder(ActorKind::Alien, {650, 600});
    f.step(1);
    ASSERT_EQ(s->getState(), SheepState::Fleeing);
    EXPECT_EQ(heard(voices, Sounds::Sheep()), 1);

    f.game.map.remove(alien->getBody());
    // Long enough for the flight to end, so that the next alien causes a new fright and not a
    // longer first one.
    f.seconds(6);
    ASSERT_EQ(s->getState(), SheepState::Idle);
    f.intruder(ActorKind::Alien, s->getPosition() + Vector2(50, 0));
    f.seconds(0.5f);
    ASSERT_EQ(s->getState(), SheepState::Fleeing);
    EXPECT_EQ(heard(voices, Sounds::Sheep()), 1) << "its first bleat still plays";
}

TEST(SheepSound, ACalmSheepNowAndThenRingsItsBellAndBleats) {
    // About one chance in a thousand a step each: in 10000 steps both come.
    GameVoices voices;
    Pasture f;
    SetSoundListener({600, 600});
    f.sheep(ObjectBuilder(Class::Sheep, 1).at({600, 600}));
    f.link();
    f.step(10000);
    // Ten rings would be expected by chance, yet one voice is counted: nothing is mixed here
    // either, so the first never ends and holds back the rest.
    EXPECT_EQ(heard(voices, Sounds::SheepBell()), 1);
    EXPECT_EQ(heard(voices, Sounds::Sheep()), 1);
}

}
