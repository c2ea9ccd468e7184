/*
 * Pins down how LevelData::Object reads the text of a property as an int, a float or a bool, which
 * property it picks when a key repeats or is absent, and which numbers belong to the class and key
 * names. objectWith builds an object with a single Amount property, which the getters then read
 * back. Text they cannot read is treated differently by each: getInt gives the caller's default,
 * getFloat gives 0 and getBool gives false. For an absent key all three give the default.
 */
#include "game/levels/LevelData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Key = LevelData::PropertyKey;

// The callers here keep the characters alive as long as the object, with literals or a named
// string, so the tests hold whether the property copies the text or only views it.
LevelData::Object objectWith(std::string_view text) {
    LevelData::Object object;
    object.properties = {{Key::Amount, text}};
    return object;
}

struct IntCase {
    char const* text;
    int expected;
};

TEST(LevelGetters, GetIntReadsLeadingDigitsAndFallsBackOnAnythingElse) {
    // No case below spells out -77, so a fallback cannot be mistaken for a number that was read.
    constexpr int def = -77;
    // Reading stops at the first character that is not a digit, so "0x10" gives 0 and "1e3" gives
    // 1. Only a minus may stand before the digits; a plus or a space makes the text unreadable. A
    // value one past either end of the int range, such as 2147483648, gives the default and is
    // neither wrapped nor clamped.
    const IntCase cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"-0", 0},
        {"007", 7},
        {"0x10", 0},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"2147483648", def},
        {"99999999999", def},
        {"-2147483649", def},
        {"", def},
        {"-", def},
        {"+5", def},
        {" 5", def},
        {"1e3", 1},
        {"1.9", 1},
        {"abc", def},
    };
    for (IntCase const& c : cases) {
        EXPECT_EQ(objectWith(c.text).getInt(Key::Amount, def), c.expected) << '"' << c.text << '"';
    }
}

TEST(LevelGetters, GetIntReadsOnlyTheTextRangeOfTheView) {
    // The digits after the view's end must not be read, as they would by a
    // parser that runs to a terminator.
    const std::string backing = "12345";
    // The view is the first two characters of "12345", so reading on past its end would give 123
    // or more instead of 12. The named string must outlive the view.
    const LevelData::Object object = objectWith(std::string_view(backing).substr(0, 2));
    EXPECT_EQ(object.getInt(Key::Amount, 0), 12);
    EXPECT_FLOAT_EQ(object.getFloat(Key::Amount, 0.0f), 12.0f);
}

struct FloatCase {
    char const* text;
    float expected;
};

TEST(LevelGetters, GetFloatReadsADecimalNumberAndGivesZeroForOtherText) {
    // Differs from 0, so the cases that expect 0 also show that the default is not used for a
    // property that is present but unreadable.
    constexpr float def = 1.0f;
    // More is accepted here than by getInt: leading white space, a plus and an exponent, so "1e3"
    // is 1000 and not 1. Text after the number is ignored. "nan", "inf" and "1e99", which is too
    // large for a float, give 0, so no such value reaches the caller.
    const FloatCase cases[] = {
        {"1747.6199", 1747.6199f},
        {"2", 2.0f},
        {"0.4", 0.4f},
        {"-12.5", -12.5f},
        {"1e3", 1000.0f},
        {"  3.5", 3.5f},
        {"\t7", 7.0f},
        {"\r\n\v\f8", 8.0f},
        {"+2.5", 2.5f},
        {".5", 0.5f},
        {"1.5abc", 1.5f},
        {"abc", 0.0f},
        {"", 0.0f},
        {"nan", 0.0f},
        {"inf", 0.0f},
        {"1e99", 0.0f},
        {"-", 0.0f},
    };
    for (FloatCase const& c : cases) {
        float const value = objectWith(c.text).getFloat(Key::Amount, def);
        // Compared exactly, with no tolerance: a decimal must be rounded to the same float as the
        // literal beside it.
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    }
    float const negativeZero = objectWith("-0").getFloat(Key::Amount, def);
    EXPECT_EQ(negativeZero, 0.0f);
    // Minus zero compares equal to 0, so only the sign bit shows that "-0" was read as a number
    // and not given the 0 of unreadable text.
    EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(LevelGetters, GetBoolIsTrueOnlyForExactlyTrueOrOne) {
    // The whole text must match, in lower case and without trimming: "True", "1 " and "10" are all
    // false.
    const struct {
        char const* text;
        bool expected;
    } cases[] = {
        {"1", true}, {"true", true}, {"0", false},  {"True", false},  {"yes", false},
        {"", false}, {"1 ", false},  {"10", false}, {"false", false},
    };
    for (auto const& c : cases) {
        // The default is the opposite of the expected value, so falling back on it would fail in
        // every case. For "yes" the default is true and the result must still be false.
        EXPECT_EQ(objectWith(c.text).getBool(Key::Amount, !c.expected), c.expected) << '"' << c.text << '"';
    }
}

TEST(LevelGetters, AbsentKeyGivesTheDefault) {
    const LevelData::Object object = objectWith("5");
    EXPECT_EQ(object.getInt(Key::Delay, 42), 42);
    EXPECT_FLOAT_EQ(object.getFloat(Key::Delay, 2.5f), 2.5f);
    // Both defaults are tried, since a getter with a fixed answer for absent keys would pass one
    // of the two.
    EXPECT_TRUE(object.getBool(Key::Delay, true));
    EXPECT_FALSE(object.getBool(Key::Delay, false));
    // A null from find tells an absent key from one whose text happens to give the same value as
    // the default.
    EXPECT_EQ(object.find(Key::Delay), nullptr);
}

TEST(LevelGetters, FirstPropertyWithTheKeyIsRead) {
    LevelData::Object object;
    // Delay stands on both sides of Amount, so taking the last one would give 2 instead of 1.
    // getBool tells them apart as well, because only "1" of the two is true.
    object.properties = {{Key::Delay, "1"}, {Key::Amount, "3"}, {Key::Delay, "2"}};
    EXPECT_EQ(object.getInt(Key::Delay, 0), 1);
    EXPECT_FLOAT_EQ(object.getFloat(Key::Delay, 0.0f), 1.0f);
    EXPECT_TRUE(object.getBool(Key::Delay, false));
}

TEST(LevelGetters, ClassAndKeyNames) {
    EXPECT_EQ(ClassName(Class::Empty), "Empty");
    EXPECT_EQ(ClassName(Class::Board), "Board");
    EXPECT_EQ(ClassName(Class::TriggerCheckpoints), "TriggerCheckpoints");
    EXPECT_EQ(ClassName(Class::TriggerWin), "TriggerWin");
    EXPECT_EQ(ClassName(Class::Wind), "Wind");
    // A cast to Class checks nothing, so ClassName has to cope with numbers that belong to no
    // class, up to the largest 32-bit one.
    EXPECT_EQ(ClassName(static_cast<Class>(78)), "?");
    EXPECT_EQ(ClassName(static_cast<Class>(0xffffffffu)), "?");
    EXPECT_EQ(static_cast<unsigned>(Class::TriggerCheckpoints), 54u);
    EXPECT_EQ(static_cast<unsigned>(Class::TriggerWin), 74u);

    // Every name maps back to its own number.
    for (unsigned n = 0; n < ClassCount; ++n) {
        // Starts as number 0, so for n = 0 only the returned flag shows that the name was found.
        // The round trip also proves the names distinct: two classes with one name could not both
        // come back as themselves.
        Class c{};
        ASSERT_TRUE(ClassFromName(ClassName(static_cast<Class>(n)), c)) << n;
        EXPECT_EQ(static_cast<unsigned>(c), n);
    }
    Class c{};
    // Names are matched by case, so "alien" does not find Alien, and the return value says so.
    EXPECT_FALSE(ClassFromName("alien", c));

    EXPECT_EQ(PropertyKeyName(Key::Trigger), "Trigger");
    EXPECT_EQ(static_cast<unsigned>(Key::Trigger), 52u);
    EXPECT_EQ(static_cast<unsigned>(Key::Altitude), 90u);
    // A number without a key gives an empty name, where a class gives "?".
    EXPECT_EQ(PropertyKeyName(static_cast<Key>(91)), "");
    // A key's number is what the level records store.
    struct Numbered {
        Key key;
        unsigned number;
        char const* name;
    } const keys[] = {
        {Key::Amount, 1, "Amount"},
        {Key::CastId, 2, "CastId"},
        {Key::Cutscene, 3, "Cutscene"},
        {Key::Delay, 4, "Delay"},
        {Key::Energy, 5, "Energy"},
        {Key::Golden, 6, "Golden"},
        {Key::Height, 7, "Height"},
        {Key::FlashInterval, 9, "FlashInterval"},
        {Key::HasObjective, 10, "HasObjective"},
        {Key::WatchedActor, 12, "WatchedActor"},
        {Key::Board, 13, "Board"},
        {Key::FirstCheckpoint, 14, "FirstCheckpoint"},
        {Key::Input1, 15, "Input1"},
        {Key::Input2, 16, "Input2"},
        {Key::Input3, 17, "Input3"},
        {Key::Input4, 18, "Input4"},
        {Key::Input5, 19, "Input5"},
        {Key::Input6, 20, "Input6"},
        {Key::Input7, 21, "Input7"},
        {Key::Input8, 22, "Input8"},
        {Key::Input9, 23, "Input9"},
        {Key::Input10, 24, "Input10"},
        {Key::Connection1, 25, "Connection1"},
        {Key::Connection2, 26, "Connection2"},
        {Key::Connection3, 27, "Connection3"},
        {Key::Connection4, 28, "Connection4"},
        {Key::HideTrigger, 29, "HideTrigger"},
        {Key::FirstRiverMark, 31, "FirstRiverMark"},
        {Key::NextMark, 32, "NextMark"},
        {Key::PathMark, 33, "PathMark"},
        {Key::GeneratorPath, 34, "GeneratorPath"},
        {Key::PenMark, 35, "PenMark"},
        {Key::WatchedPickup, 36, "WatchedPickup"},
        {Key::EntryArea, 37, "EntryArea"},
        {Key::ExitArea, 38, "ExitArea"},
        {Key::Owner, 39, "Owner"},
        {Key::SpawnMark, 40, "SpawnMark"},
        {Key::Destination, 41, "Destination"},
        {Key::Target1, 42, "Target1"},
        {Key::Target2, 43, "Target2"},
        {Key::Target3, 44, "Target3"},
        {Key::Target4, 45, "Target4"},
        {Key::Target5, 46, "Target5"},
        {Key::Target6, 47, "Target6"},
        {Key::Target7, 48, "Target7"},
        {Key::Target8, 49, "Target8"},
        {Key::Target9, 50, "Target9"},
        {Key::Target10, 51, "Target10"},
        {Key::Trigger, 52, "Trigger"},
        {Key::RunOverActor, 53, "RunOverActor"},
        {Key::Loop, 54, "Loop"},
        {Key::FlatBattery, 55, "FlatBattery"},
        {Key::MaxDelay, 56, "MaxDelay"},
        {Key::MinDelay, 57, "MinDelay"},
        {Key::MinSheep, 58, "MinSheep"},
        {Key::IgnoreDanger, 59, "IgnoreDanger"},
        {Key::ObjectiveText, 60, "ObjectiveText"},
        {Key::Lit, 61, "Lit"},
        {Key::Opacity, 62, "Opacity"},
        {Key::Script, 63, "Script"},
        {Key::Pattern0, 64, "Pattern0"},
        {Key::Pattern1, 65, "Pattern1"},
        {Key::Pattern2, 66, "Pattern2"},
        {Key::Pattern3, 67, "Pattern3"},
        {Key::Pattern4, 68, "Pattern4"},
        {Key::Pattern5, 69, "Pattern5"},
        {Key::Pattern6, 70, "Pattern6"},
        {Key::Pattern7, 71, "Pattern7"},
        {Key::Pattern8, 72, "Pattern8"},
        {Key::Pattern9, 73, "Pattern9"},
        {Key::RecruitCastId, 75, "RecruitCastId"},
        {Key::Respawn, 76, "Respawn"},
        {Key::RunOverCount, 78, "RunOverCount"},
        {Key::Sound, 79, "Sound"},
        {Key::Speed, 80, "Speed"},
        {Key::TimeLimit, 81, "TimeLimit"},
        {Key::StillFigure, 82, "StillFigure"},
        {Key::InitialState, 83, "InitialState"},
        {Key::WindX, 85, "WindX"},
        {Key::WindY, 86, "WindY"},
        {Key::Width, 87, "Width"},
        {Key::X, 88, "X"},
        {Key::Y, 89, "Y"},
        {Key::Altitude, 90, "Altitude"},
    };
    // The number is checked from both sides: the enumerator must have it, and the name is looked
    // up from the number alone. A key inserted in the middle that shifted those after it would
    // fail on their rows.
    for (Numbered const& k : keys) {
        EXPECT_EQ(static_cast<unsigned>(k.key), k.number) << k.name;
        EXPECT_EQ(PropertyKeyName(static_cast<Key>(k.number)), k.name) << k.number;
        // Link keys are the range 12 to 53, ends included: WatchedActor and RunOverActor are
        // links, HasObjective at 10 and Loop at 54 are not. A key given a number within the range
        // becomes a link by this rule.
        EXPECT_EQ(LevelData::isLinkKey(k.key), k.number >= 12 && k.number <= 53) << k.name;
    }
    // The layer copy and the variant's name, which nothing reads.
    EXPECT_EQ(static_cast<unsigned>(Key::Layer), 11u);
    EXPECT_EQ(static_cast<unsigned>(Key::VariantName), 84u);
}

} // namespace
