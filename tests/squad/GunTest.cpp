#include "game/squad/RaftRide.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

// Shots fired in the given game time with the trigger held.
int shotsIn(TestWorld& w, Recruit& r, float seconds) {
    int shots = 0;
    float last = r.getGun().lastShot;
    float end = w.game.timer.time + seconds;
    while (w.game.timer.time < end) {
        r.aimAt(r.getBody()->getPosition() + Vector2(0, -300));
        r.startShooting();
        w.step();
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
        EXPECT_NEAR(shots, c.shotsInThreeSeconds, 1.01f) << int(c.rank) << " controlled " << c.controlled;
    }
}

TEST(MachineGun, ReleasingTheTriggerDoesNotShortenTheWait) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500}, 0);
    w.control(r);
    w.runFor(0.2f);
    r.startShooting();
    w.step();
    float first = r.getGun().lastShot;
    ASSERT_GT(first, 0);
    r.stopShooting();
    w.step();
    r.startShooting();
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
    DrawCounter draws;
    r.getGun().fire(w.game.timer.time);
    // two for the scatter, one for the flash's frame, one for the sound
    EXPECT_EQ(draws.count(), 4);
    EXPECT_EQ(w.count(ActorKind::Projectile), 1);
}

namespace {

// A raft as far as a soldier can tell: a raft body and the passenger interface.
struct TestRaft : Actor, RaftRide {
    TestRaft(Game& game, Vector2 p) : body(this, BodyMaterial::Raft) {
        body.setPosition(p);
        body.addBox(200, 200);
        game.map.add(&body);
    }
    float think() override { return 0; }
    ActorKind kind() const override { return ActorKind::Raft; }
    Body* getBody() override { return &body; }
    void addPassenger(Actor* a) override { passengers.push_back(a); }
    void removePassenger(Actor* a) override { std::erase(passengers, a); }
    void push(Vector2 p) override { pushes.push_back(p); }

    Body body;
    std::vector<Actor*> passengers;
    std::vector<Vector2> pushes;
};

}

TEST(MachineGun, FiringFromARaftPushesItAwayFromTheAim) {
    TestWorld w;
    auto* raft = static_cast<TestRaft*>(w.game.addActor(std::make_unique<TestRaft>(w.game, Vector2(500, 500))));
    Recruit& r = w.addRecruit({500, 500}, 6);
    w.control(r);
    w.step();
    ASSERT_EQ(raft->passengers.size(), 1u);
    r.aimAt({500, 300});
    r.startShooting();
    w.step();
    ASSERT_FALSE(raft->pushes.empty());
    Vector2 push = raft->pushes.back();
    EXPECT_NEAR(push.x, 0, 1e-5f);
    EXPECT_NEAR(push.y, 1 / 0.09f, 1e-3f); // away from the aim, by the general's controlled interval
    r.aimAt(r.getBody()->getPosition());
    w.step();
    EXPECT_EQ(raft->pushes.back(), Vector2(0, 0));
    r.getBody()->setPosition({900, 900});
    r.goTo({900, 900});
    w.step();
    EXPECT_TRUE(raft->passengers.empty());
}
