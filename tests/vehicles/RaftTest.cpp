/*
 * Pushes a raft about in a stepped world and measures how far its body gets, covering its speed
 * limit, its slowing down, its passengers and the shore. Movement is read as the difference
 * between body positions, so a push shows only once the world has stepped. The passenger tests
 * first step the world until the raft lists the soldier, and only then push it.
 */
#include "game/vehicles/Raft.h"
#include "game/units/PlayerController.h"
#include "tests/audio/GameVoices.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Vector2 RaftAt{1000, 1000};

// Advances the world by one step itself, so each call counts towards the steps a test has run.
float travel(VehicleWorld& w, Raft& raft) {
    Vector2 before = raft.getBody()->getPosition();
    w.step();
    return GameGeometry::Distance(raft.getBody()->getPosition(), before);
}

}

TEST(Raft, NeverExceedsItsTopSpeedWhateverPushesIt) {
    VehicleWorld w;
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
        raft.push({500, 0});
        fastest = std::max(fastest, travel(w, raft));
    }
    // The lower bound keeps a raft that barely moves from passing the limit check below.
    EXPECT_GT(fastest, 0.9f * Raft::TopSpeed * w.dt());
    EXPECT_LE(fastest, Raft::TopSpeed * w.dt() + 1e-3f);
}

TEST(Raft, GlidesOnLosingPointEightPercentPerStep) {
    VehicleWorld w;
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    raft.push({200, 0}); // 25 units per second
    w.step();
    float first = travel(w, raft);
    ASSERT_GT(first, 0.0f);
    // These 119 steps and the one inside the next travel call put the second measurement 120 steps
    // after the first.
    for (int i = 0; i < 119; ++i)
        w.step();
    float later = travel(w, raft);
    // 120 more steps of 1 / 1.008: about 38 % left.
    EXPECT_NEAR(later / first, std::pow(1 / 1.008f, 120.0f), 0.02f);
}

TEST(Raft, CarriesItsPassengersWhoSeeTheRaftsShareAsExternalOffset) {
    VehicleWorld w;
    w.addWater({0, 0}, {4000, 4000}, BodyMaterial::DeepWater);
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    Recruit& r = w.addRecruit(RaftAt + Vector2(0, 20));
    w.game.playerController->setPlayer(&r);
    w.step();
    ASSERT_EQ(raft.getPassengers().size(), 1u);
    EXPECT_TRUE(raft.hasPassengers());
    EXPECT_TRUE(r.getWaterState().onRaft);

    Vector2 soldierBefore = r.getBody()->getPosition();
    for (int i = 0; i < 60; ++i) {
        raft.push({0, 400});
        w.step();
    }
    float moved = r.getBody()->getPosition().y - soldierBefore.y;
    EXPECT_GT(moved, 20.0f);
    // The raft is measured from where it was placed and the soldier from after the first step;
    // both fit because nothing pushed the raft in that step.
    EXPECT_NEAR(moved, raft.getBody()->getPosition().y - RaftAt.y, 0.5f);
    EXPECT_FALSE(r.isMovingByItself());

    r.getBody()->setPosition({2000, 3000});
    w.step();
    EXPECT_FALSE(raft.hasPassengers());
}

// Standing on a drifting raft, a soldier is carried, not walking: no
// footsteps and no walk, whether he thinks before the raft or after it.
TEST(Raft, ASoldierCarriedByADriftingRaftIsNotWalking) {
    // Actors are added in both orders because the result must not depend on which of the two
    // thinks first.
    for (bool soldierFirst : {true, false}) {
        SCOPED_TRACE(soldierFirst ? "soldier added before the raft" : "raft added before the soldier");
        GameVoices voices;
        VehicleWorld w;
        w.addWater({0, 0}, {4000, 4000}, BodyMaterial::DeepWater);
        Vector2 const standing = RaftAt + Vector2(0, 20);
        // A pointer, since he is created either here or only after the raft exists.
        Recruit* r = soldierFirst ? &w.addRecruit(standing) : nullptr;
        Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
        if (!soldierFirst)
            r = &w.addRecruit(standing);
        w.game.playerController->setPlayer(r);
        w.step(2);
        ASSERT_EQ(raft.getPassengers().size(), 1u);
        raft.push({0, 400});
        int walking = 0;
        for (int i = 0; i < 60; ++i) {
            w.step();
            walking += r->isMovingByItself();
        }
        // Without real movement the two checks below would pass for a raft that stood still.
        EXPECT_GT(r->getBody()->getPosition().y - standing.y, 10.0f) << "the raft carried him";
        EXPECT_EQ(walking, 0) << "steps in which he counted as walking";
        EXPECT_TRUE(voices.playing().empty()) << "footsteps";
    }
}

TEST(Raft, StopsAtTheShore) {
    VehicleWorld w;
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    w.addWater({1200, 0}, {400, 4000}, BodyMaterial::Land);
    for (int i = 0; i < 600; ++i) {
        raft.push({500, 0});
        w.step();
    }
    // Land begins at x = 1200, so the raft's right edge has to end just there: the upper limit
    // forbids running ashore, the lower one shows that it got that far.
    Box box = raft.getBody()->getBoundingBox();
    EXPECT_LE(box.x + box.w, 1200.5f);
    EXPECT_GT(box.x + box.w, 1190.0f);
}
