/*
 * Pins down the level registry: which file sits at which index, how a file name is looked up, what
 * happens to an index out of range, and the exact content of the built-in test level. The expected
 * order is written out by hand in one helper, and the lookup test repeats some of its indices as
 * plain numbers. Adding, removing or moving a level therefore means changing the list, the count
 * and those numbers together.
 */
#include "game/levels/LevelRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> registryOrder() {
    // Index 0 is taken here, so that in the loop below grass-2-NN lands at index NN.
    std::vector<std::string> files = {"snow-little-creatures.xml"};
    for (int n = 1; n <= 25; ++n) {
        // Numbers below 10 get a leading zero: 9 gives grass-2-09.xml, 10 gives grass-2-10.xml.
        files.push_back("grass-2-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".xml");
    }
    // These follow from index 26, which puts menu.xml at 40 and hq.xml at 57. The order is not
    // alphabetical throughout: two grass levels come after the snow ones, so sorting this list
    // would break the test.
    for (char const* file : {"grass-batalla-grande.xml",
                             "grass-cars-that-go-boom.xml",
                             "grass-first-day-in-the-mines.xml",
                             "grass-hold-on-to-your-genre.xml",
                             "grass-join-the-army.xml",
                             "grass-lay-my-burden-down.xml",
                             "grass-new-shepherd-in-town.xml",
                             "grass-on-a-gravel-road.xml",
                             "grass-pit-stop-boys.xml",
                             "grass-positive-contact.xml",
                             "grass-stayin'-alive.xml",
                             "grass-take-me-to-your-leader-.xml",
                             "grass-tutorial.xml",
                             "grass-walk-this-way.xml",
                             "menu.xml",
                             "sand-boom-boom.xml",
                             "sand-dead-road.xml",
                             "sand-desert-skies.xml",
                             "sand-it's-tricky.xml",
                             "sand-triple-trouble.xml",
                             "sand-we-ate-sand.xml",
                             "snow-accept-my-sacrifice.xml",
                             "snow-against-robots.xml",
                             "snow-found-my-rosebud.xml",
                             "snow-gunz-yo.xml",
                             "snow-if-i-should-fall-behind.xml",
                             "grass-one-more-mission.xml",
                             "grass-sure-shot.xml",
                             "hq-money.xml",
                             "hq-score.xml",
                             "hq-weather.xml",
                             "hq.xml"}) {
        files.push_back(file);
    }
    return files;
}

TEST(LevelRegistry, HoldsTheLevelsInBuildOrder) {
    const std::vector<std::string> files = registryOrder();
    // Both sizes must hold before the loop, since getLevelData ends the program on an index past
    // the last level.
    ASSERT_EQ(getLevelCount(), 58);
    ASSERT_EQ(files.size(), 58u);
    for (unsigned i = 0; i < files.size(); ++i) {
        EXPECT_EQ(getLevelData(i).file, files[i]) << "index " << i;
    }
}

TEST(LevelRegistry, FindsLevelsByExactFileName) {
    EXPECT_EQ(findLevelFile("snow-little-creatures.xml"), 0);
    EXPECT_EQ(findLevelFile("grass-2-25.xml"), 25);
    EXPECT_EQ(findLevelFile("menu.xml"), 40);
    EXPECT_EQ(findLevelFile("hq.xml"), 57);
    EXPECT_EQ(findLevelFile("sand-it's-tricky.xml"), 44);
    // A miss gives -1: the extension is required, case matters, and an empty name matches nothing.
    EXPECT_EQ(findLevelFile("menu"), -1);
    EXPECT_EQ(findLevelFile("MENU.xml"), -1);
    EXPECT_EQ(findLevelFile(""), -1);
    EXPECT_EQ(findLevelFile("test.xml"), -1);
}

// GoogleTest runs suites whose name ends in DeathTest before the others, so the suffix matters.
TEST(LevelRegistryDeathTest, IndexPastTheLastLevelStopsTheProgram) {
    EXPECT_DEATH(getLevelData(58), "getLevelData");
    // A failed lookup's -1, cast to unsigned, becomes the largest value and must stop the program
    // too.
    EXPECT_DEATH(getLevelData(static_cast<unsigned>(-1)), "getLevelData");
}

TEST(LevelRegistry, TestLevelIsTheSmallBuiltInField) {
    LevelData const& level = getTestLevel();
    EXPECT_EQ(level.file, "test.xml");
    EXPECT_EQ(level.title, "Test level");
    EXPECT_EQ(level.mineDetector, 1);
    EXPECT_EQ(level.grenades, 9);
    EXPECT_EQ(level.width, 9);
    EXPECT_EQ(level.height, 9);
    EXPECT_EQ(level.tileWidth, 256);
    EXPECT_EQ(level.tileHeight, 256);
    EXPECT_EQ(level.size, (Vector2{2304.0f, 2304.0f}));
    // Fatal on a mismatch, because the lines below index up to tile 80.
    ASSERT_EQ(level.tiles.size(), 81u);
    EXPECT_EQ(level.tiles[4], 9);
    // Tiles are stored row by row, so row 4, column 4 is index 4 * 9 + 4 = 40, the centre, where
    // the row of 8s meets the column of 9s.
    EXPECT_EQ(level.tiles[4 * 9 + 4], 7);
    EXPECT_EQ(level.tiles[80], 0);
    const std::vector<std::uint16_t> rows = {
        0, 1, 4, 0, 9, 5, 0, 4, 1, //
        5, 0, 1, 4, 9, 0, 5, 1, 0, //
        1, 4, 0, 5, 9, 1, 0, 4, 5, //
        0, 5, 4, 1, 9, 4, 1, 0, 4, //
        8, 8, 8, 8, 7, 0, 4, 5, 1, //
        4, 0, 5, 1, 0, 5, 1, 4, 0, //
        1, 5, 0, 4, 1, 0, 4, 5, 4, //
        0, 4, 1, 0, 5, 4, 0, 1, 5, //
        5, 1, 4, 5, 1, 0, 4, 0, 0, //
    };
    EXPECT_EQ(level.tiles, rows);

    ASSERT_EQ(level.objects.size(), 3u);
    LevelData::Object const& start = level.objects[0];
    EXPECT_EQ(start.cls, Class::PlayerStartMark);
    EXPECT_EQ(start.id, 1u);
    EXPECT_EQ(start.position, (Vector2{1114.0f, 1114.0f}));
    EXPECT_EQ(start.layer, 3u);
    // The fallback 0 differs from the expected 1, so a missing property fails here.
    EXPECT_EQ(start.getInt(LevelData::PropertyKey::RecruitCastId, 0), 1);
    EXPECT_EQ(start.variant, 0);
    EXPECT_EQ(level.objects[1].cls, Class::Car);
    EXPECT_EQ(level.objects[1].id, 2u);
    // With 256-unit tiles this is column 3, row 4, on the row of 8s; the tank below stands in
    // column 4, row 2, on the column of 9s.
    EXPECT_EQ(level.objects[1].position, (Vector2{800.0f, 1152.0f}));
    EXPECT_EQ(level.objects[1].layer, 2u);
    EXPECT_EQ(level.objects[1].variant, 131);
    // Asked with true as the fallback, so false has to come from the object itself.
    EXPECT_FALSE(level.objects[1].getBool(LevelData::PropertyKey::FlatBattery, true));
    EXPECT_EQ(level.objects[2].cls, Class::Tank);
    EXPECT_EQ(level.objects[2].id, 3u);
    EXPECT_EQ(level.objects[2].layer, 2u);
    EXPECT_EQ(level.objects[2].variant, 133);
    EXPECT_EQ(level.objects[2].position, (Vector2{1152.0f, 640.0f}));
    EXPECT_FALSE(level.objects[2].getBool(LevelData::PropertyKey::FlatBattery, true));
    EXPECT_EQ(findLevelFile("test.xml"), -1) << "the test level is not in the registry";
}

} // namespace
