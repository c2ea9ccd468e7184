/*
 * Walks through the levels that the registry holds and checks that each record is complete and
 * agrees with itself: grid, ids, properties, names and links between objects. Two further tests
 * look at keys that come in numbered runs and at the order of properties. Known exceptions for
 * certain level files and classes sit mostly in the helpers at the top, so a level with a new
 * dangling link fails until it is added there. The tests read the registry and change nothing.
 */
#include "game/levels/LevelRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using Key = LevelData::PropertyKey;

// Levels with an index below 26 form the first set, so the checks rely on the registry's order.
constexpr unsigned FirstSetCount = 26;
constexpr unsigned TileCount = 62;

// Links that name no object on purpose: the golden saucer's spare link in
// the leader level, and the headquarters stages' win and lose triggers,
// which their scenes make unneeded.
bool isKnownDangling(LevelData const& level, LevelData::Object const& object, Key key) {
    if (level.file == "grass-take-me-to-your-leader-.xml") {
        return object.cls == Class::Saucer && key == Key::SaucerLink;
    }
    if (level.file.compare(0, 2, "hq") == 0) {
        return (object.cls == Class::TriggerWin || object.cls == Class::TriggerLose) && key == Key::Trigger;
    }
    return false;
}

// The Classes whose objects store their variant's name (key 84), as the
// level sets list them: props, decals and clouds everywhere; vehicles,
// floating objects and portable pickups in the first set only.
bool carriesVariantName(Class c, bool firstSet) {
    constexpr Class everywhere[] = {Class::Barrel, Class::Barrier, Class::Building,
                                    Class::Car,    Class::Cloud,   Class::Decal};
    constexpr Class firstSetOnly[] = {Class::FloatingObject, Class::PickupPortable, Class::Tank};
    return std::ranges::count(everywhere, c) > 0 || (firstSet && std::ranges::count(firstSetOnly, c) > 0);
}

// The name stored for a variant, from the table of variant pictures.
std::string_view variantName(Variant v) {
    struct Name {
        Variant variant;
        std::string_view name;
    };
    constexpr Name names[] = {
        {57, "Manor"},
        {70, "WallHorizontal01"},
        {74, "WallVertical"},
        {75, "WallVerticalTop"},
        {76, "WallVerticalBottom"},
        {87, "BloodRed1"},
        {107, "Carpet"},
        {113, "ExplosionSmudge2Permanent"},
        {131, "WhiteCar"},
        {132, "OrangeCar"},
        {147, "Tombstone01"},
        {172, "WaterFloatingObject01"},
        {173, "PickupPortableBattery"},
        {175, "Barrel1"},
        {178, "Cloud1"},
        {179, "Cloud2"},
    };
    for (Name const& n : names) {
        if (n.variant == v) {
            return n.name;
        }
    }
    // An unlisted variant gives an empty name, which the caller takes as nothing to compare, so
    // the table need not be complete.
    return {};
}

TEST(LevelInvariants, EveryRecordIsWholeAndConsistent) {
    // Holds one entry per link, by file, object and key. Its final size also catches an exempted
    // link that disappears or finds its object, as the total then falls below 1 plus 4 times 2.
    std::set<std::tuple<std::string, unsigned, unsigned>> dangling;
    for (unsigned index = 0; index < static_cast<unsigned>(getLevelCount()); ++index) {
        LevelData const& level = getLevelData(index);
        SCOPED_TRACE(level.file);
        bool const firstSet = index < FirstSetCount;

        ASSERT_EQ(level.tiles.size(), static_cast<std::size_t>(level.width * level.height));
        for (std::uint16_t tile : level.tiles) {
            EXPECT_LT(tile, TileCount);
        }
        EXPECT_LE(level.size.x, static_cast<float>(level.width * level.tileWidth));
        EXPECT_LE(level.size.y, static_cast<float>(level.height * level.tileHeight));

        // The ids are gathered in a pass of their own, because a link may name an object that
        // stands later in the list.
        std::set<std::uint32_t> ids;
        for (LevelData::Object const& object : level.objects) {
            EXPECT_GE(object.id, 1u);
            EXPECT_TRUE(ids.insert(object.id).second) << "id " << object.id << " twice";
        }
        // Stored in ascending id order everywhere but the one level that
        // keeps its editor's order.
        bool const ascending = std::is_sorted(level.objects.begin(), level.objects.end(),
                                              [](auto const& a, auto const& b) { return a.id < b.id; });
        // Compared as equal, not merely required: the excepted level fails if its objects turn up
        // sorted.
        EXPECT_EQ(ascending, level.file != "snow-if-i-should-fall-behind.xml");

        for (LevelData::Object const& object : level.objects) {
            SCOPED_TRACE("object " + std::to_string(object.id) + " " + std::string(ClassName(object.cls)));
            EXPECT_LT(static_cast<unsigned>(object.cls), ClassCount);
            EXPECT_GE(object.layer, 1u);
            EXPECT_LE(object.layer, 4u);

            std::set<Key> keys;
            for (LevelData::Property const& p : object.properties) {
                EXPECT_TRUE(keys.insert(p.key).second) << "key " << static_cast<unsigned>(p.key) << " twice";
                EXPECT_NE(PropertyKeyName(p.key), "") << "key " << static_cast<unsigned>(p.key);
            }
            // The fallback of -1 lies outside the layers 1 to 4, so a missing key cannot match.
            EXPECT_EQ(object.getInt(Key::Layer, -1), static_cast<int>(object.layer));

            // The position survives its trip through the text keys exactly.
            ASSERT_NE(object.find(Key::X), nullptr);
            // A missing coordinate has to stop the test here, since the loop below dereferences
            // the result of find.
            ASSERT_NE(object.find(Key::Y), nullptr);
            EXPECT_EQ(object.getFloat(Key::X, -1e9f), object.position.x);
            EXPECT_EQ(object.getFloat(Key::Y, -1e9f), object.position.y);
            for (Key k : {Key::X, Key::Y}) {
                const std::string_view text = object.find(k)->value;
                // The text must be plain decimal without an exponent; in the first set it also
                // needs a point, even for a whole number.
                EXPECT_EQ(text.find_first_of("eE"), std::string_view::npos) << text;
                if (firstSet) {
                    EXPECT_NE(text.find('.'), std::string_view::npos) << text;
                }
            }

            // Tested both ways: a class that should carry the name must have it, and another class
            // must not.
            EXPECT_EQ(object.find(Key::VariantName) != nullptr, carriesVariantName(object.cls, firstSet));
            if (object.find(Key::VariantName) && !variantName(object.variant).empty()) {
                EXPECT_EQ(object.find(Key::VariantName)->value, variantName(object.variant));
            }
            // A variant other than 0 needs a class that stores its name; Saucer is the one that
            // may have it without.
            if (object.variant != 0) {
                EXPECT_TRUE(carriesVariantName(object.cls, firstSet) || object.cls == Class::Saucer);
            }

            for (LevelData::Property const& p : object.properties) {
                if (!LevelData::isLinkKey(p.key)) {
                    continue;
                }
                int const target = object.getInt(p.key, 0);
                // A target of 0 or less counts as no link. Testing the sign first also keeps a
                // negative number from turning into a large id in the cast.
                if (target > 0 && !ids.count(static_cast<std::uint32_t>(target))) {
                    EXPECT_TRUE(isKnownDangling(level, object, p.key))
                        << "key " << PropertyKeyName(p.key) << " names missing id " << target;
                    dangling.insert({level.file, object.id, static_cast<unsigned>(p.key)});
                }
            }
        }
    }
    // One spare saucer link, and a win and a lose trigger on each of the four stages.
    EXPECT_EQ(dangling.size(), 9u);
}

TEST(LevelInvariants, ListKeysAreStoredWhole) {
    const struct {
        Class cls;
        Key first;
        unsigned count;
    } lists[] = {
        {Class::TriggerLogicalAnd, Key::Input1, 10}, {Class::TriggerLogicalOr, Key::Input1, 10},
        {Class::LaserTurret, Key::Connection1, 4},   {Class::AirStrike, Key::Target1, 10},
        {Class::EnemyGenerator, Key::Pattern0, 10},
    };
    int checked = 0;
    for (unsigned index = 0; index < static_cast<unsigned>(getLevelCount()); ++index) {
        LevelData const& level = getLevelData(index);
        for (LevelData::Object const& object : level.objects) {
            for (auto const& list : lists) {
                if (object.cls != list.cls) {
                    continue;
                }
                ++checked;
                for (unsigned i = 0; i < list.count; ++i) {
                    // Relies on the keys of a list being numbered without gaps: Connection1 with a
                    // count of 4 covers itself and the next three. The key has to be present
                    // whatever its value.
                    const Key key = static_cast<Key>(static_cast<unsigned>(list.first) + i);
                    EXPECT_NE(object.find(key), nullptr)
                        << level.file << " object " << object.id << " lacks " << PropertyKeyName(key);
                }
            }
        }
    }
    // Without this the test would pass if no level held an object of the listed classes.
    EXPECT_GT(checked, 0);
}

TEST(LevelInvariants, ListedPropertyOrderIsKeptWhereTheLevelGivesIt) {
    // This level lists Input2 before Input1 on one of its logic triggers.
    LevelData const& level = getLevelData(static_cast<unsigned>(findLevelFile("snow-if-i-should-fall-behind.xml")));
    auto const it = std::find_if(level.objects.begin(), level.objects.end(), [](auto const& o) { return o.id == 351; });
    ASSERT_NE(it, level.objects.end());
    ASSERT_EQ(it->cls, Class::TriggerLogicalAnd);
    // Gives the index of the key, or the number of properties when it is absent.
    auto const position = [&](Key key) {
        for (std::size_t i = 0; i < it->properties.size(); ++i) {
            if (it->properties[i].key == key) {
                return i;
            }
        }
        return it->properties.size();
    };
    EXPECT_LT(position(Key::Input2), position(Key::Input1));
    // An absent Input1 would count as standing last and satisfy the line above, so its presence is
    // checked here. An absent Input2 already fails there, as the number of properties is below no
    // index.
    EXPECT_LT(position(Key::Input1), it->properties.size());
}

} // namespace
