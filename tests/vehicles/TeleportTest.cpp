#include "game/vehicles/Teleport.h"
#include "game/units/PlayerController.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

namespace {

using Key = LevelData::PropertyKey;

constexpr Vector2 PadA{1000, 1000};
constexpr Vector2 PadB{3000, 1000};

struct TwoPads {
    VehicleWorld w;
    Teleport& a = w.add<Teleport>(Class::Teleport, 1, PadA, 0, {{Key::Destination, "2"}});
    Teleport& b = w.add<Teleport>(Class::Teleport, 2, PadB, 0, {{Key::Destination, "1"}});
    TwoPads() { w.link(); }
};

float distanceTo(Recruit& r, Vector2 p) { return GameGeometry::Distance(r.getBody()->getPosition(), p); }

}

TEST(Teleport, SendsTheSoldierOverAndNotBackWithinASecond) {
    TwoPads t;
    Recruit& r = t.w.addRecruit(PadA);
    t.w.game.playerController->setPlayer(&r);
    t.w.step();
    ASSERT_LT(distanceTo(r, PadB), 60.0f);
    EXPECT_FALSE(t.b.accept(r));

    // Put back onto B within the second: he stays.
    r.getBody()->setPosition(PadB);
    r.goTo(PadB);
    t.w.runFor(0.5f);
    EXPECT_LT(distanceTo(r, PadB), 5.0f);
    // While he stands on it he stays refused after the second, too.
    t.w.runFor(1.0f);
    EXPECT_LT(distanceTo(r, PadB), 5.0f);

    // Once he stepped off and the second is over, B sends him back.
    r.getBody()->setPosition(PadB + Vector2(0, 300));
    r.goTo(PadB + Vector2(0, 300));
    t.w.step(2);
    EXPECT_TRUE(t.b.accept(r));
    r.getBody()->setPosition(PadB);
    r.goTo(PadB);
    t.w.step();
    EXPECT_LT(distanceTo(r, PadA), 60.0f);
}

TEST(Teleport, AFollowerIsSentAfterTheLeaderButNotAcceptedWhileFollowing) {
    TwoPads t;
    Recruit& leader = t.w.addRecruit({1000, 1300});
    Recruit& follower = t.w.addRecruit(PadA);
    t.w.follow(follower, leader);
    t.w.game.playerController->setPlayer(&leader);
    t.w.step();
    EXPECT_LT(distanceTo(follower, PadA), 30.0f) << "a following soldier is not sent";

    follower.getBody()->setPosition({1000, 1400});
    leader.getBody()->setPosition(PadA);
    t.w.step();
    ASSERT_LT(distanceTo(leader, PadB), 60.0f);
    EXPECT_EQ(follower.getAiState(), Recruit::AiState::Move);
    t.w.runFor(3.0f);
    EXPECT_LT(distanceTo(follower, PadB), 80.0f) << "he walked into pad A and came out at B";
}

TEST(Teleport, APadWithoutDestinationSendsNothing) {
    VehicleWorld w;
    w.add<Teleport>(Class::Teleport, 1, PadA);
    w.link();
    Recruit& r = w.addRecruit(PadA);
    w.game.playerController->setPlayer(&r);
    w.step(3);
    EXPECT_LT(distanceTo(r, PadA), 5.0f);
}
