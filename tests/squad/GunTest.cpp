/*
 * Fires and throws with soldiers in a test world and checks how often shots come, what they create
 * and what they use up. A held trigger is only a request, which the gun grants once its interval
 * has passed, so shots are told by a change of the gun's lastShot. Other tests cover swimming, the
 * shared grenade counter, the random numbers one shot draws and the push that firing gives a raft.
 */
#include "game/vehicles/Raft.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

// Shots fired in the given game time with the trigger held.
int shotsIn(TestWorld& w, Recruit& r, float seconds) {
    int shots = 0;
    // Starting from the present value keeps a shot fired before the call out of the count.
    float last = r.getGun().lastShot;
    float end = w.game.timer.time + seconds;
    while (w.game.timer.time < end) {
        r.aimAt(r.getBody()->getPosition() + Vector2(0, -300));
        r.startShooting();
        w.step();
        // Looked at once a step, so at most one shot is counted for each.
        if (r.getGun().lastShot != last) {
            ++shots;
            last = r.getGun().lastShot;
        }
    }
    return shots;
}

}

TEST(MachineGun, IntervalAndScatterFollowRankAndControl) {
    struct Case {
        RecruitRank rank;
        bool controlled;
        float interval, scatter;
        float shotsInThreeSeconds;
    } cases[] = {
        {6, true, 0.09f, 2, 30},   // a step is 1/60 s: every sixth step
        {6, false, 0.19f, 12, 15}, // every twelfth step
        {0, true, 0.15f, 25, 19},  // every ninth or tenth step, as the float clock rounds
        {0, false, 0.25f, 35, 11.5f},
    };
    // The expected counts come from 180 steps in 3 s: an interval of 0.09 s is 5.4 steps, so a
    // shot comes every sixth, and 180 / 6 = 30.
    for (Case const& c : cases) {
        TestWorld w;
        Recruit& r = w.addRecruit({500, 500}, c.rank);
        if (c.controlled)
            w.control(r);
        else
            addDummy(w, ActorKind::Alien, {500, 400}, 1000.0f); // something to fight on its own
        EXPECT_FLOAT_EQ(r.getGun().fireInterval(), c.interval);
        EXPECT_FLOAT_EQ(r.getGun().scatter(), c.scatter);
        w.step();
        int shots = shotsIn(w, r, 3.0f);
        // A margin just over 1 lets 11.5 accept 11 or 12 shots.
        EXPECT_NEAR(shots, c.shotsInThreeSeconds, 1.01f) << int(c.rank) << " controlled " << c.controlled;
    }
}

TEST(MachineGun, ReleasingTheTriggerDoesNotShortenTheWait) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500}, 0);
    w.control(r);
    // This is longer than the 0.15 s interval of a controlled rank 0, so the first pull can fire
    // at once.
    w.runFor(0.2f);
    r.startShooting();
    w.step();
    float first = r.getGun().lastShot;
    ASSERT_GT(first, 0);
    r.stopShooting();
    w.step();
    r.startShooting();
    // With the step before it this makes about 0.12 s since the shot, still short of 0.15 s.
    w.runFor(0.1f);
    EXPECT_EQ(r.getGun().lastShot, first);
}

TEST(MachineGun, ASwimmerCannotFireButCanThrow) {
    TestWorld w;
    w.addWater({0, 0}, {1000, 1000}, BodyMaterial::DeepWater);
    Recruit& r = w.addRecruit({500, 500}, 0);
    w.control(r);
    w.game.grenades = 1;
    w.step();
    r.startShooting();
    EXPECT_FALSE(r.isShooting());
    // In deep water he moves at a quarter of 190, which is 47.5.
    EXPECT_FLOAT_EQ(r.getSpeed(), 190 * 0.25f);
    r.aimAt({500, 400});
    r.throwGrenade();
    EXPECT_EQ(w.game.grenades, 0);
    EXPECT_EQ(w.count(ActorKind::Grenade), 1);
}

TEST(MachineGun, GrenadesComeFromTheSharedCounterAndNeverGoBelowZero) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500});
    r.aimAt({600, 500});
    w.game.grenades = 1;
    r.throwGrenade();
    // With the counter at 0 this throw makes no grenade.
    r.throwGrenade();
    EXPECT_EQ(w.game.grenades, 0);
    EXPECT_EQ(w.count(ActorKind::Grenade), 1);
    w.game.unlimitedGrenades = 1;
    r.throwGrenade();
    EXPECT_EQ(w.game.grenades, 0);
    EXPECT_EQ(w.count(ActorKind::Grenade), 2);
}

TEST(MachineGun, AShotMakesABulletAFlashAndDrawsItsNumbersInOrder) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500}, 3);
    w.step();
    r.aimAt({500, 100});
    // Made after the step, so that only the shot's own draws are counted.
    DrawCounter draws;
    r.getGun().fire(w.game.timer.time);
    // two for the scatter, one for the flash's frame, one for the sound
    EXPECT_EQ(draws.count(), 4);
    EXPECT_EQ(w.count(ActorKind::Projectile), 1);
}

TEST(MachineGun, FiringFromARaftPushesItAwayFromTheAim) {
    struct Case {
        Vector2 aim; // from the soldier
        float moved; // by the raft at its first move
    } cases[] = {
        // An eighth of the push, less the glide loss, by the general's controlled interval.
        {{0, -220}, 1 / 0.09f * 0.125f / 1.008f / 60},
        {{0, 0}, 0}, // aiming at himself pushes nothing
    };
    for (Case c : cases) {
        TestWorld w;
        auto* raft = w.add(std::make_unique<Raft>(w.game, w.object(Class::Raft, 1, {500, 500})));
        raft->place();
        Recruit& r = w.addRecruit({500, 520}, 6);
        w.control(r);
        w.step();
        ASSERT_EQ(raft->getPassengers().size(), 1u);
        r.aimAt(r.getBody()->getPosition() + c.aim);
        r.startShooting();
        float moved = 0;
        // The shot and the raft's first move may fall in different steps. The loop stops at that
        // move, so later ones are not added.
        for (int i = 0; i < 3 && moved == 0; ++i) {
            float before = raft->getBody()->getPosition().y;
            w.step();
            moved = raft->getBody()->getPosition().y - before;
        }
        // For the aim 220 units up, the raft moves about 0.023 units down.
        EXPECT_NEAR(moved, c.moved, 1e-4f) << c.aim.y;
        EXPECT_EQ(raft->getBody()->getPosition().x, 500);
        r.getBody()->setPosition({900, 900});
        // Without a new goal he could walk back towards the raft.
        r.goTo({900, 900});
        w.step();
        EXPECT_FALSE(raft->hasPassengers());
    }
}
