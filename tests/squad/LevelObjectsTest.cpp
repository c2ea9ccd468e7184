/*
 * Starts whole levels with startLevel and steps the game, to show that odd object data and heavy
 * fire neither keep a level from loading nor crash it. One test fills a small level by hand with
 * unreadable properties, the other goes through the shipped levels. Each level gets its own Game
 * and CampaignRoster, so nothing carries over from one to the next.
 */
#include "game/data/VariantTable.h"
#include "game/levels/LevelRegistry.h"
#include "game/squad/Pickup.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitImpostor.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Mine.h"
#include "tests/squad/LevelFixture.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Level objects whose properties are missing or unreadable get the getters'
// defaults, load and play without crashing.
TEST(LevelObjects, MissingAndMalformedPropertiesGetDefaults) {
    using K = LevelData::PropertyKey;
    // No loader works out the sizes here, so they must be made to agree: 4 tiles of 256 units give
    // 1024 units a side, and 4 by 4 tiles need 16 entries.
    LevelData level;
    level.file = "odd.xml";
    level.width = level.height = 4;
    level.tileWidth = level.tileHeight = 256;
    level.size = Vector2(1024, 1024);
    level.tiles.assign(16, 0);
    // The values fail in different ways: plain words, digits followed by letters, empty text, a
    // lone minus, a number too big for 32 bits, and 1e400, which overflows a double. Ids go wrong
    // too: impostor 7 names itself as its path mark and linked mark 8 names itself as the next.
    level.objects = {
        {Class::PlayerStartMark, 1, Vector2{300, 300}, 0, 0, {{K::RecruitCastId, "x"}, {K::StillFigure, "maybe"}}},
        {Class::PlayerStartMark, 2, Vector2{330, 300}, 0, 0, {}},
        {Class::PickupGrenades, 3, Vector2{340, 300}, 0, 0, {{K::Trigger, "-12abc"}, {K::Respawn, ""}}},
        {Class::PickupMoney, 4, Vector2{600, 300}, 0, 0, {{K::Amount, "lots"}}},
        {Class::PickupPortable, 5, Vector2{600, 600}, 0, 255, {}},
        {Class::Mine, 6, Vector2{900, 900}, 0, 0, {{K::Energy, "nan"}}},
        {Class::RecruitImpostor,
         7,
         Vector2{100, 700},
         0,
         0,
         {{K::Speed, "fast"}, {K::PathMark, "7"}, {K::Trigger, "99999999999"}, {K::HideTrigger, "3"}}},
        {Class::LinkedMark, 8, Vector2{100, 800}, 0, 0, {{K::NextMark, "8"}}},
        {Class::CheckpointMark, 9, Vector2{700, 700}, 0, 0, {{K::NextMark, ""}, {K::Trigger, "-"}}},
        {Class::Building, 10, Vector2{500, 800}, 0, Variants::MetalHut, {{K::Energy, "1e400"}}},
        {Class::Barrel, 11, Vector2{800, 200}, 0, 200, {}},
        {Class::Decal, 12, Vector2{800, 500}, 0, Variants::MudHole3, {{K::Opacity, "-3"}}},
    };
    Game game;
    CampaignRoster roster;
    LevelActorCounts counts = startLevel(game, level, roster);
    EXPECT_EQ(counts.skipped, 0u);
    int soldiers = 0;
    for (auto const& a : game.actors) {
        if (a->kind() != ActorKind::Recruit)
            continue;
        ++soldiers;
        auto const& soldier = static_cast<Recruit const&>(*a);
        EXPECT_EQ(soldier.getSpeakerId(), 0u) << "a cast id missing or unreadable reads as 0";
        EXPECT_FALSE(soldier.isStillFigure());
    }
    EXPECT_EQ(soldiers, 2);
    for (int i = 0; i < 600; ++i)
        game.updateStep();
    EXPECT_EQ(game.state, GameState::Playing);
}

// Shipped levels survive their squad shooting all around and blasts going
// off beside every soldier: bullets and explosions meet whatever the levels
// hold. Every fourth level keeps the test quick in sanitizer builds.
TEST(LevelObjects, LevelsSurviveASquadFiringAndBlastsAmongThem) {
    for (int i = 0; i < getLevelCount(); i += 4) {
        Game game;
        CampaignRoster roster;
        startLevel(game, getLevelData(unsigned(i)), roster);
        for (int step = 0; step < 60; ++step) {
            // Looping over a copy keeps the loop valid even if the team's list changes while
            // blasts are added.
            for (Recruit* r : std::vector<Recruit*>(game.teamList->recruits)) {
                Vector2 p = r->getBody()->getPosition();
                // At 0.3 radians a step the aim has turned 17.7 radians by the last step, nearly
                // three full circles.
                float angle = float(step) * 0.3f;
                Vector2 aim = p + Vector2(std::sin(angle), std::cos(angle)) * 120;
                r->aimAt(aim);
                r->startShooting();
                if (step == 0) {
                    auto blast = std::make_unique<Explosion>(game, aim, ExplosionTypeGrenade());
                    blast->place();
                    game.addActor(std::move(blast));
                }
            }
            game.updateStep();
        }
        EXPECT_NE(game.timer.time, 0.0f) << getLevelData(unsigned(i)).file;
    }
}
