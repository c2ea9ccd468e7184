#include "game/vehicles/Teleport.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/units/PlayerController.h"
#include "game/weapons/Grenade.h"
#include "tests/audio/GameVoices.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Each sending plays one sound at the pad: the short one when only grenades
// and shots go, the long one as soon as anything else goes with them.
TEST(Teleport, EachSendingPlaysOneSoundAtThePadShortForGrenadesAlone) {
    struct Case {
        char const* sent;
        bool soldier;
        bool grenade;
        SoundSet sound;
    } const cases[] = {
        {"a soldier", true, false, Sounds::Teleport()},
        {"a grenade", false, true, Sounds::TeleportShort()},
        {"a soldier and a grenade", true, true, Sounds::Teleport()},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.sent);
        GameVoices voices;
        TwoPads t;
        SetSoundListener(PadA);
        if (c.soldier)
            t.w.game.playerController->setPlayer(&t.w.addRecruit(PadA));
        if (c.grenade) {
            auto grenade = std::make_unique<Grenade>(t.w.game, PadA, PadA);
            grenade->place();
            t.w.add(std::move(grenade));
        }
        t.w.step();
        std::vector<AudioSubmix::Channel const*> pads;
        for (AudioSubmix::Channel const* v : voices.playing())
            if (GameVoices::playsOneOf(*v, Sounds::Teleport()) || GameVoices::playsOneOf(*v, Sounds::TeleportShort()))
                pads.push_back(v);
        ASSERT_EQ(pads.size(), 1u);
        EXPECT_TRUE(GameVoices::playsOneOf(*pads[0], c.sound));
        // Heard where it stands: volume 1.0 within a distance unit of the listener is level 0.7.
        EXPECT_NEAR(pads[0]->gain.value, 20 * std::log10(0.7f), 0.001f);
        EXPECT_NEAR(pads[0]->pan.value, 0.0f, 0.001f);
    }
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
