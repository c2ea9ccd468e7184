/*
 * Holds the levels that getLevelData gives against expected values. The first test compares the
 * header, tiles and class counts of 58 levels; the others look at indices 0 to 25 only, for the
 * squads and enemies of each level, the property keys of each class, and the ids by which
 * triggers, sounds and generators refer to other objects. classCensus counts for the first two
 * tests, keyList and objectById serve one test each. The tests only read the level data and pass
 * nothing to each other, so they may run in any order.
 */
#include "game/levels/LevelRegistry.h"
#include "tests/levels/ExpectedLevels.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts under the class's name, not its number, because the expected tables list names. A class
// without objects gets no entry, so two aliens and a car give just {Alien: 2, Car: 1}.
std::map<std::string, int> classCensus(LevelData const& level) {
    std::map<std::string, int> census;
    for (LevelData::Object const& object : level.objects) {
        ++census[std::string(ClassName(object.cls))];
    }
    return census;
}

TEST(LevelCensus, EveryRecordHasTheHeaderTilesAndObjectsItsLevelDescribes) {
    // Fatal, since a table that had lost rows would otherwise pass while checking fewer levels.
    ASSERT_EQ(std::size(expectedLevels), 58u);
    for (ExpectedLevel const& expected : expectedLevels) {
        SCOPED_TRACE(expected.file);
        // The level is fetched by the row's own index, not by its place in the table, so the rows
        // may stand in any order.
        LevelData const& level = getLevelData(static_cast<unsigned>(expected.index));
        EXPECT_EQ(level.file, expected.file);
        EXPECT_EQ(level.title, expected.title);
        EXPECT_EQ(level.mineDetector, expected.mineDetector);
        EXPECT_EQ(level.grenades, expected.grenades);
        EXPECT_EQ(level.width, expected.width);
        EXPECT_EQ(level.height, expected.height);
        EXPECT_EQ(level.tileWidth, expected.tileWidth);
        EXPECT_EQ(level.tileHeight, expected.tileHeight);
        EXPECT_EQ(level.size, (Vector2{expected.sizeX, expected.sizeY}));
        // The tiles are one flat run of width times height values. The range is built from the
        // row's own width and height, so the row's tile array must hold at least that many.
        EXPECT_EQ(level.tiles,
                  std::vector<std::uint16_t>(expected.tiles, expected.tiles + expected.width * expected.height));
        EXPECT_EQ(static_cast<int>(level.objects.size()), expected.objects);
        std::map<std::string, int> wanted;
        // This assigns rather than adds, so a class may be listed only once in a row: a second
        // entry would replace the first count.
        for (int i = 0; i < expected.classCount; ++i) {
            wanted[expected.classes[i].cls] = expected.classes[i].count;
        }
        // Comparing whole maps works both ways: a class the level lacks, a class the row does not
        // list and a wrong count all fail.
        EXPECT_EQ(classCensus(level), wanted);
    }
}

// The first set's own census, with vehicles and enemies counted per level.
struct FirstSetCensus {
    int squad, alien, brain, robot, furBall, saucer, car, tank, raft, generators;
};

TEST(LevelCensus, FirstSetSquadsEnemiesVehiclesAndGenerators) {
    // Row i belongs to level i, with its columns in the field order of FirstSetCensus. The first
    // row asks level 0 for two PlayerStartMark, one FurBall, one Saucer and one EnemyGenerator,
    // and for none of the other six classes.
    const FirstSetCensus census[26] = {
        {2, 0, 0, 0, 1, 1, 0, 0, 0, 1},   {3, 3, 0, 0, 0, 1, 0, 0, 1, 1},   {2, 2, 1, 0, 0, 1, 0, 0, 0, 1},
        {3, 1, 9, 0, 0, 1, 0, 0, 1, 1},   {4, 4, 0, 0, 0, 1, 0, 0, 1, 1},   {4, 3, 6, 2, 0, 1, 0, 0, 1, 1},
        {3, 2, 17, 1, 0, 0, 0, 0, 1, 0},  {4, 6, 19, 1, 0, 0, 0, 0, 1, 0},  {4, 2, 9, 2, 0, 3, 0, 0, 0, 3},
        {4, 11, 13, 0, 1, 0, 0, 0, 1, 0}, {3, 0, 0, 0, 1, 1, 0, 0, 0, 1},   {4, 0, 0, 3, 0, 2, 0, 0, 1, 2},
        {2, 0, 0, 0, 0, 1, 0, 0, 1, 1},   {3, 11, 29, 0, 0, 0, 0, 0, 0, 0}, {2, 6, 0, 2, 0, 2, 0, 1, 0, 2},
        {3, 0, 0, 0, 0, 1, 1, 0, 0, 1},   {4, 17, 14, 2, 0, 0, 0, 0, 0, 0}, {1, 15, 30, 1, 0, 0, 1, 0, 0, 0},
        {2, 6, 26, 2, 0, 0, 1, 0, 1, 0},  {4, 4, 20, 3, 0, 0, 0, 0, 0, 0},  {4, 10, 6, 4, 0, 0, 0, 0, 1, 0},
        {2, 0, 6, 6, 0, 1, 0, 1, 0, 1},   {3, 0, 0, 3, 0, 1, 0, 0, 1, 1},   {4, 8, 0, 3, 0, 0, 0, 0, 2, 0},
        {1, 6, 0, 0, 0, 2, 0, 0, 0, 2},   {1, 0, 0, 1, 0, 1, 0, 1, 0, 1},
    };
    for (unsigned i = 0; i < 26; ++i) {
        SCOPED_TRACE(getLevelData(i).file);
        // Not const, because operator[] below adds a zero for a class the level lacks, and that
        // zero is what the zeros in the table are compared with.
        std::map<std::string, int> counts = classCensus(getLevelData(i));
        FirstSetCensus const& c = census[i];
        EXPECT_EQ(counts["PlayerStartMark"], c.squad);
        EXPECT_EQ(counts["Alien"], c.alien);
        EXPECT_EQ(counts["Brain"], c.brain);
        EXPECT_EQ(counts["Robot"], c.robot);
        EXPECT_EQ(counts["FurBall"], c.furBall);
        EXPECT_EQ(counts["Saucer"], c.saucer);
        EXPECT_EQ(counts["Car"], c.car);
        EXPECT_EQ(counts["Tank"], c.tank);
        EXPECT_EQ(counts["Raft"], c.raft);
        EXPECT_EQ(counts["EnemyGenerator"], c.generators);
    }
}

// Keys each class carries throughout the first set, in stored order, and
// how many objects of the class the set holds; a few objects of one class
// have a second shape.
struct ClassKeys {
    Class cls;
    int objects;
    // Key numbers in decimal with single spaces between them, as keyList writes them. They are
    // compared as text, so order and spacing count.
    char const* keys;
    char const* otherKeys;
    // Part of `objects`, not on top of it: of the 37 TriggerDelay objects 2 have the second shape
    // and 35 the first.
    int otherObjects;
};

// Writes the keys in stored order without sorting them, so an object that holds the right keys in
// another order gives a different text and fails. Keys 11, 88 and 89 give "11 88 89".
std::string keyList(LevelData::Object const& object) {
    std::string text;
    for (LevelData::Property const& p : object.properties) {
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<unsigned>(p.key));
    }
    return text;
}

TEST(LevelCensus, FirstSetClassesCarryTheirKeysInAscendingOrder) {
    constexpr ClassKeys table[] = {
        {Class::Alien, 117, "11 33 88 89", "", 0},
        {Class::AmbientSound, 41, "11 39 52 54 79 88 89", "", 0},
        {Class::Barrel, 56, "11 84 88 89", "", 0},
        {Class::Barrier, 487, "11 84 88 89", "", 0},
        {Class::Brain, 205, "11 33 88 89", "", 0},
        {Class::Building, 20, "5 11 84 88 89", "", 0},
        {Class::Car, 3, "11 55 84 88 89", "", 0},
        {Class::Cloud, 14, "11 62 84 88 89 90", "", 0},
        {Class::CutscenePlaybackActor, 15, "3 11 52 88 89", "", 0},
        {Class::Decal, 233, "11 84 88 89", "", 0},
        {Class::EnemyGenerator, 21, "11 34 39 40 64 65 66 67 68 69 70 71 72 73 88 89", "", 0},
        {Class::FloatingObject, 131, "11 76 84 88 89", "", 0},
        {Class::FurBall, 3, "11 33 88 89", "", 0},
        {Class::LinkedMark, 636, "11 32 88 89", "", 0},
        {Class::Mark, 19, "11 88 89", "", 0},
        {Class::PickupGrenades, 36, "11 52 88 89", "", 0},
        {Class::PickupMoney, 16, "1 11 52 88 89", "", 0},
        {Class::PickupPortable, 1, "11 52 84 88 89", "", 0},
        {Class::PickupRankBoost, 9, "11 52 88 89", "", 0},
        {Class::PlayerStartMark, 76, "11 75 82 88 89", "", 0},
        {Class::Raft, 14, "11 88 89", "", 0},
        {Class::River, 6, "11 31 37 38 87 88 89", "", 0},
        {Class::RiverArea, 8, "7 11 87 88 89", "", 0},
        {Class::RiverMark, 136, "11 32 88 89", "", 0},
        {Class::Robot, 36, "11 33 88 89", "", 0},
        {Class::Saucer, 21, "5 6 11 30 88 89", "", 0},
        {Class::Sheep, 23, "11 33 35 59 74 88 89", "", 0},
        {Class::SoundScapePlaybackActor, 1, "11 39 52 63 88 89", "", 0},
        {Class::Tank, 3, "11 55 84 88 89", "", 0},
        {Class::Teleport, 6, "11 41 88 89", "", 0},
        {Class::Thunderstorm, 2, "9 11 52 88 89", "", 0},
        {Class::TriggerDelay, 37, "4 10 11 52 60 88 89", "4 11 52 88 89", 2},
        {Class::TriggerDestroyEnemyGenerators, 16, "11 88 89", "", 0},
        {Class::TriggerEnergy, 2, "10 11 12 60 88 89", "", 0},
        {Class::TriggerEnter, 8, "7 10 11 60 87 88 89", "", 0},
        {Class::TriggerKillAllEnemy, 26, "11 88 89", "", 0},
        {Class::TriggerLogicalAnd, 18, "11 15 16 17 18 19 20 21 22 23 24 88 89", "", 0},
        {Class::TriggerLogicalNot, 10, "11 52 88 89", "", 0},
        {Class::TriggerLogicalOr, 2, "11 15 16 17 18 19 20 21 22 23 24 88 89", "", 0},
        {Class::TriggerLose, 26, "11 52 88 89", "", 0},
        {Class::TriggerMoney, 2, "1 10 11 60 88 89", "", 0},
        {Class::TriggerPickup, 2, "10 11 36 88 89", "", 0},
        {Class::TriggerStayAlive, 26, "11 88 89", "", 0},
        {Class::TriggerSwitch, 2, "11 52 83 88 89", "", 0},
        {Class::TriggerWin, 26, "11 52 88 89", "", 0},
        {Class::WeatherEffectRain, 2, "11 88 89", "", 0},
        {Class::WeatherEffectSnow, 1, "11 88 89", "", 0},
        {Class::Wind, 10, "11 85 86 88 89", "", 0},
    };
    // Points into the table, which lives as long as the map. The class is the map's key, so the
    // table may hold only one row for each class.
    std::map<Class, ClassKeys const*> byClass;
    for (ClassKeys const& row : table) {
        byClass[row.cls] = &row;
    }
    std::map<Class, int> objects, otherShape;
    std::size_t objectTotal = 0, propertyTotal = 0;
    for (unsigned i = 0; i < 26; ++i) {
        LevelData const& level = getLevelData(i);
        objectTotal += level.objects.size();
        for (LevelData::Object const& object : level.objects) {
            propertyTotal += object.properties.size();
            auto const row = byClass.find(object.cls);
            // Fatal, because the row is dereferenced below. A class that the table does not list
            // ends the test here, named with its level and object id.
            ASSERT_NE(row, byClass.end()) << level.file << ": " << ClassName(object.cls) << " " << object.id;
            ++objects[object.cls];
            const std::string keys = keyList(object);
            if (keys == row->second->otherKeys) {
                ++otherShape[object.cls];
                // The second shape is accepted in this one level only; in another level it fails,
                // although the keys match the row.
                EXPECT_EQ(level.file, "snow-little-creatures.xml");
            } else {
                EXPECT_EQ(keys, row->second->keys) << level.file << ": " << ClassName(object.cls) << " " << object.id;
            }
        }
    }
    // The object counts in the table add up to this same 2611, so a change to one of them has to
    // be carried over here.
    EXPECT_EQ(objectTotal, 2611u);
    EXPECT_EQ(propertyTotal, 11482u);
    // Going through the table finds what the loop over the objects cannot: a class that has
    // vanished from the levels. operator[] gives 0 for it, and the comparison fails under its
    // name.
    for (ClassKeys const& row : table) {
        EXPECT_EQ(objects[row.cls], row.objects) << ClassName(row.cls);
        EXPECT_EQ(otherShape[row.cls], row.otherObjects) << ClassName(row.cls);
    }
}

// Returns the first object in stored order that has the id, or null if none has it. The pointer
// leads into the level's own list and is good only as long as that list is unchanged. Ids are cast
// to int to match what getInt gives for a link.
LevelData::Object const* objectById(LevelData const& level, int id) {
    for (LevelData::Object const& object : level.objects) {
        if (static_cast<int>(object.id) == id) {
            return &object;
        }
    }
    return nullptr;
}

TEST(LevelCensus, FirstSetBuildsItsMissionsFromTheRecurringGroups) {
    using Key = LevelData::PropertyKey;
    // These two run over the whole set, while wins, loses and atmospheres start again at zero in
    // each level and must each end at one.
    int saucers = 0, carpets = 0;
    for (unsigned i = 0; i < 26; ++i) {
        LevelData const& level = getLevelData(i);
        SCOPED_TRACE(level.file);
        int wins = 0, loses = 0, atmospheres = 0;
        for (LevelData::Object const& object : level.objects) {
            if (object.cls == Class::TriggerWin) {
                ++wins;
                // An absent Trigger gives 0, which is looked up like any other id. Unless an
                // object has that id, the assertion below ends the test before the null is used.
                LevelData::Object const* delay = objectById(level, object.getInt(Key::Trigger, 0));
                ASSERT_NE(delay, nullptr);
                EXPECT_EQ(delay->cls, Class::TriggerDelay);
            }
            if (object.cls == Class::TriggerLose) {
                ++loses;
                LevelData::Object const* alive = objectById(level, object.getInt(Key::Trigger, 0));
                ASSERT_NE(alive, nullptr);
                EXPECT_EQ(alive->cls, Class::TriggerStayAlive);
            }
            // The atmosphere is a looping sound whose Owner and Trigger are both stored as 0. The
            // default of -1 keeps a sound that lacks either key from being counted, and a sound
            // without Loop counts as not looping.
            if (object.cls == Class::AmbientSound && object.getInt(Key::Owner, -1) == 0 &&
                object.getInt(Key::Trigger, -1) == 0 && object.getBool(Key::Loop, false)) {
                ++atmospheres;
            }
            if (object.cls == Class::Saucer) {
                ++saucers;
                EXPECT_EQ(object.variant, 66);
                // Each saucer stands on its carpet, which lies a little left of and below it.
                int own = 0;
                for (LevelData::Object const& decal : level.objects) {
                    // Both distances are positive when the decal lies left of and below the
                    // saucer. For a saucer at (500, 300) the carpet's x must be 434 to 450 and its
                    // y 397 to 418, ends included. The whole level is searched, so a second carpet
                    // within reach fails as a missing one does.
                    float const left = object.position.x - decal.position.x;
                    float const below = decal.position.y - object.position.y;
                    own += decal.cls == Class::Decal && decal.variant == 107 && left >= 50 && left <= 66 &&
                           below >= 97 && below <= 118;
                }
                EXPECT_EQ(own, 1) << "saucer " << object.id;
                // and owns exactly one generator.
                int generators = 0;
                // The link is followed from the generator's side: its Owner must be the saucer's
                // id.
                for (LevelData::Object const& g : level.objects) {
                    generators +=
                        g.cls == Class::EnemyGenerator && g.getInt(Key::Owner, 0) == static_cast<int>(object.id);
                }
                EXPECT_EQ(generators, 1) << "saucer " << object.id;
            }
            // Stands outside the saucer branch, so a carpet that lies far from any saucer is
            // counted too and would raise the total.
            carpets += object.cls == Class::Decal && object.variant == 107;
        }
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(loses, 1);
        EXPECT_EQ(atmospheres, 1);
    }
    // The key table also lists 21 Saucer and 21 EnemyGenerator objects. With one generator to each
    // saucer, that leaves no generator without a saucer.
    EXPECT_EQ(saucers, 21);
    EXPECT_EQ(carpets, 21);
}

} // namespace
