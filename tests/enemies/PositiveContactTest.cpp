#include "game/levels/LevelRegistry.h"
#include "game/scenes/CampaignRoster.h"
#include "game/weapons/Explosion.h"
#include "game/world/Body.h"
#include "game/world/Game.h"
#include "game/world/LevelLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The first level with enemies only: three soldiers against six aliens.
class PositiveContact : public testing::Test {
protected:
    void SetUp() override {
        int const index = findLevelFile("grass-positive-contact.xml");
        ASSERT_GE(index, 0);
        LevelData const& level = getLevelData(unsigned(index));
        game.clear();
        game.tilemap.create({level.width, level.height}, {level.tileWidth, level.tileHeight}, level.tiles);
        game.map.levelSize = level.size;
        game.grenades = level.grenades;
        createLevelActors(game, level, roster);
        game.map.buildSearchNodes();
    }

    void TearDown() override { game.clear(); }

    int count(ActorKind k) const {
        int n = 0;
        for (auto const& a : game.actors) {
            n += a->kind() == k ? 1 : 0;
        }
        return n;
    }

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
        float const end = game.timer.time + seconds;
        while (game.timer.time < end) {
            game.updateStep();
            if (game.state == wanted) {
                return true;
            }
        }
        return false;
    }

    Game game;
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
    // Nobody steers the squad: the aliens hunt it and it shoots back.
    float const end = game.timer.time + 40.0f;
    while (game.timer.time < end && game.state == GameState::Playing) {
        game.updateStep();
    }
    EXPECT_NE(game.state, GameState::Cancelled);
}

} // namespace
