#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/effects/MuzzleFlash.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

TEST(BloodStain, VariantFollowsTheBloodColour) {
    EXPECT_EQ(bloodStainVariant(BloodColor::Red, false), 87);
    EXPECT_EQ(bloodStainVariant(BloodColor::Green, true), 85);
    EXPECT_EQ(bloodStainVariant(BloodColor::Pink, true), 93);
    EXPECT_EQ(bloodStainVariant(BloodColor::None, false), 0);
}

TEST(BloodStain, FadesAtTheEndOfItsLifeAndThinksOnlyTwice) {
    TestWorld w;
    DrawCounter draws;
    auto* stain = static_cast<BloodStain*>(w.game.addActor(std::make_unique<BloodStain>(w.game, Vector2(5, 5), 87)));
    EXPECT_EQ(draws.count(), 2);
    float life = stain->getLifetime(), fade = stain->getFadeTime();
    EXPECT_EQ(stain->alphaAt(life - fade - 0.01f), 1.0f);
    EXPECT_NEAR(stain->alphaAt(life - fade / 2), 0.5f, 1e-3f);
    EXPECT_EQ(BloodStain::scaleAt(0.0375f), 0.5f);
    w.step();
    EXPECT_NEAR(stain->nextThinkTime, w.game.timer.time - w.game.timer.stepLength() + life, 0.02f);
    w.runFor(life + 0.1f);
    EXPECT_FALSE(w.contains(stain));
}

TEST(Debris, FliesItsPathLandsAndIsRemovedAtItsLifetime) {
    TestWorld w;
    DebrisType t = DebrisRobot(); // lives longer than it flies
    DrawCounter draws;
    auto* piece = static_cast<Debris*>(w.game.addActor(std::make_unique<Debris>(w.game, Vector2(100, 100), t)));
    EXPECT_EQ(draws.count(), 4);
    w.runFor(t.flightTime + 0.05f);
    EXPECT_TRUE(piece->hasLanded());
    EXPECT_FALSE(piece->landedInWater());
    Vector2 landed = piece->getPosition();
    w.runFor(0.5f);
    EXPECT_EQ(piece->getPosition(), landed);
    w.runFor(t.lifetime);
    EXPECT_FALSE(w.contains(piece));
}

TEST(MuzzleFlash, FollowsItsShooterAndStaysWhenTheShooterGoes) {
    TestWorld w;
    Dummy& shooter = addDummy(w, ActorKind::Recruit, {100, 100});
    auto* flash =
        static_cast<MuzzleFlash*>(w.game.addActor(std::make_unique<MuzzleFlash>(w.game, &shooter, Vector2(20, 8))));
    shooter.body.setPosition({110, 100});
    w.step();
    EXPECT_EQ(flash->getPosition(), Vector2(130, 108));
    w.game.removeActor(&shooter);
    w.step();
    w.step();
    EXPECT_EQ(flash->getPosition(), Vector2(130, 108));
    EXPECT_EQ(flash->frameOf(0), 0);
    w.runFor(0.1f);
    EXPECT_FALSE(w.contains(flash));
}
