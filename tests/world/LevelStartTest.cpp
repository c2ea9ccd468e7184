#include <gtest/gtest.h>

#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/world/Game.h"
#include "game/world/LevelStart.h"

// A level started in a world that played another takes everything from its
// own record: nothing of the last level's ground, money, grenades or mine
// detector is left.
TEST(LevelStart, TheNewLevelReplacesTheGroundStocksAndActorsOfTheLast) {
    struct Case {
        char const* file;
        uint8_t mineDetector; // as the record has it
    } const cases[] = {{"grass-new-shepherd-in-town.xml", 1}, {"snow-little-creatures.xml", 0}};
    Game game;
    CampaignRoster roster;
    for (Case const& c : cases) {
        int const index = findLevelFile(c.file);
        ASSERT_GE(index, 0) << c.file;
        LevelData const& level = getLevelData(unsigned(index));
        game.money = 50;
        game.grenades = 5;
        game.mineDetector = uint8_t(1 - c.mineDetector);
        game.clear();
        LevelActorCounts counts = startLevelWorld(game, level, uint32_t(index), roster);

        EXPECT_EQ(game.tilemap.size, IVector2(level.width, level.height)) << c.file;
        EXPECT_EQ(game.tilemap.tileSize, IVector2(level.tileWidth, level.tileHeight)) << c.file;
        EXPECT_EQ(game.tilemap.tiles, level.tiles) << c.file;
        EXPECT_EQ(game.map.levelSize, level.size) << c.file;
        EXPECT_EQ(game.levelIndex, uint32_t(index));
        EXPECT_EQ(game.mineDetector, c.mineDetector) << c.file;
        EXPECT_EQ(game.grenades, 0) << c.file << ": a level gives no grenades of its own";
        EXPECT_EQ(game.money, 0u) << c.file;
        EXPECT_EQ(counts.created, game.actors.size()) << c.file;
        EXPECT_GT(game.recruitsAtStart, 0u) << c.file;
        EXPECT_FALSE(game.map.getSearchNodes().empty()) << c.file << ": paths around its obstacles";
    }
    game.clear();
}
