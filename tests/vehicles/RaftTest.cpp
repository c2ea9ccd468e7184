#include "game/vehicles/Raft.h"
#include "game/units/PlayerController.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Vector2 RaftAt{1000, 1000};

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
    EXPECT_NEAR(moved, raft.getBody()->getPosition().y - RaftAt.y, 0.5f);
    EXPECT_FALSE(r.isMovingByItself());

    r.getBody()->setPosition({2000, 3000});
    w.step();
    EXPECT_FALSE(raft.hasPassengers());
}

TEST(Raft, StopsAtTheShore) {
    VehicleWorld w;
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    w.addWater({1200, 0}, {400, 4000}, BodyMaterial::Land);
    for (int i = 0; i < 600; ++i) {
        raft.push({500, 0});
        w.step();
    }
    Box box = raft.getBody()->getBoundingBox();
    EXPECT_LE(box.x + box.w, 1200.5f);
    EXPECT_GT(box.x + box.w, 1190.0f);
}
