#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/weapons/Explosion.h"
#include "game/world/Body.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/LevelLoader.h"
#include "tests/squad/LevelFixture.h"
#include "tests/world/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The first level with enemies only: three soldiers against six aliens.
class PositiveContact : public testing::Test, public TestWorld {
protected:
    void SetUp() override {
        int const index = findLevelFile("grass-positive-contact.xml");
        ASSERT_GE(index, 0);
        startLevel(game, getLevelData(unsigned(index)), roster);
    }

    void TearDown() override { game.clear(); }

    // A grenade-sized blast on every actor of the kind.
    void blastEvery(ActorKind k) {
        std::vector<Vector2> where;
        for (auto const& a : game.actors) {
            if (a->kind() == k && a->getBody()) {
                where.push_back(a->getBody()->getPosition());
            }
        }
        for (Vector2 p : where) {
            auto blast = std::make_unique<Explosion>(game, p, ExplosionTypeGrenade());
            blast->place();
            game.addActor(std::move(blast));
        }
    }

    bool stepUntilState(GameState wanted, float seconds) {
        return stepUntil(seconds, [&] { return game.state == wanted; });
    }

    CampaignRoster roster;
};

TEST_F(PositiveContact, KillingTheAliensWinsTheMission) {
    EXPECT_EQ(count(ActorKind::Alien), 6);
    EXPECT_EQ(count(ActorKind::Recruit), 3);
    ASSERT_NE(game.winTrigger, nullptr);
    game.updateStep();
    EXPECT_EQ(game.state, GameState::Playing);
    blastEvery(ActorKind::Alien);
    // Kill-all counts every half second, then the win waits its 2 s delay.
    EXPECT_TRUE(stepUntilState(GameState::Completed, 4.0f));
    EXPECT_EQ(count(ActorKind::Alien), 0);
}

TEST_F(PositiveContact, DyingLosesIt) {
    ASSERT_NE(game.loseTrigger, nullptr);
    game.updateStep();
    blastEvery(ActorKind::Recruit);
    EXPECT_TRUE(stepUntilState(GameState::Failed, 2.0f));
    EXPECT_GT(count(ActorKind::Alien), 0);
}

TEST_F(PositiveContact, PlaysOnByItselfWithoutFault) {
    // Nobody steers the squad and the aliens keep out of its sight: three
    // walk their rounds, three stand at the east edge, and for a minute
    // nobody wins, loses or dies.
    std::vector<std::pair<Actor*, Vector2>> aliens;
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Alien)
            aliens.push_back({a.get(), a->getBody()->getPosition()});
    ASSERT_EQ(aliens.size(), 6u);
    EXPECT_FALSE(stepUntil(60.0f, [&] { return game.state != GameState::Playing; })) << GameStateName(game.state);
    for (auto const& a : game.actors) {
        if (a->kind() == ActorKind::Recruit || a->kind() == ActorKind::Alien) {
            EXPECT_TRUE(a->isAlive());
        }
    }
    EXPECT_EQ(count(ActorKind::Recruit), 3);
    int walking = 0;
    for (auto [alien, start] : aliens) {
        ASSERT_TRUE(contains(alien));
        walking += GameGeometry::Distance(alien->getBody()->getPosition(), start) > 50.0f ? 1 : 0;
    }
    EXPECT_EQ(walking, 3);
}

} // namespace
