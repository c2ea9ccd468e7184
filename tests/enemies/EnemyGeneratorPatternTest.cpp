/*
 * Checks how ParseEnemyGeneratorPattern turns a comma-separated script into a list of
 * instructions. Each table row pairs a script with the statements it should yield, and one
 * parameterised test compares them field by field, so a statement that sets a field it has no
 * business with fails as surely as a wrong value. Statements with an unknown keyword or too few
 * words vanish from the list, while unreadable numbers become 0 and unknown classes become
 * Unknown. A separate test repeats the reading of seconds under a locale with a decimal comma.
 */
#include "game/enemies/EnemyGeneratorPattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using Op = EnemyGeneratorInstruction::Op;

// The fields a statement sets; the others must stay 0 / Unknown.
struct Expected {
    std::uint32_t op;
    Class cls = Class::Unknown;
    std::int32_t count = 0;
    float interval = 0.0f;
    float delay = 0.0f;
    std::int32_t limit = 0;
    std::int32_t runPattern = 0;
    std::int32_t triggerId = 0;
};

// These builders fill Expected by position, so they depend on the order of its fields:
// trigger(258) passes Unknown and five zeros before the id lands in triggerId. Fields left off the
// end keep their defaults.
Expected spawn(Class c, int count, float interval) { return {Op::Spawn, c, count, interval}; }
Expected delay(float seconds) { return {Op::Delay, Class::Unknown, 0, 0.0f, seconds}; }
Expected limit(Class c, int n) { return {Op::Limit, c, 0, 0.0f, 0.0f, n}; }
Expected trigger(int id) { return {Op::WaitTrigger, Class::Unknown, 0, 0.0f, 0.0f, 0, 0, id}; }
Expected run(int pattern) { return {Op::Run, Class::Unknown, 0, 0.0f, 0.0f, 0, pattern}; }

struct Case {
    char const* name;
    std::string text;
    std::vector<Expected> expected;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(Case const& c, std::ostream* os) { *os << c.name; }

class PatternParse : public testing::TestWithParam<Case> {};

TEST_P(PatternParse, GivesTheStatementsItUnderstands) {
    Case const& c = GetParam();
    const std::vector<EnemyGeneratorInstruction> got = ParseEnemyGeneratorPattern(c.text);
    // Stops here on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), c.expected.size()) << "text: \"" << c.text << "\"";
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("statement " + std::to_string(i));
        Expected const& e = c.expected[i];
        EXPECT_EQ(got[i].op, e.op);
        EXPECT_EQ(got[i].cls, e.cls);
        EXPECT_EQ(got[i].count, e.count);
        // A NaN compares unequal even to itself, so one that slipped through the parser would fail
        // here.
        EXPECT_FLOAT_EQ(got[i].interval, e.interval);
        EXPECT_FLOAT_EQ(got[i].delay, e.delay);
        EXPECT_EQ(got[i].limit, e.limit);
        EXPECT_EQ(got[i].runPattern, e.runPattern);
        EXPECT_EQ(got[i].triggerId, e.triggerId);
        // The text supplies just an id; the parser must leave the pointer null.
        EXPECT_EQ(got[i].trigger, nullptr);
    }
}

// Seconds and whole numbers follow different rules, which several rows show side by side: "0x10"
// is 16 as a delay but 0 as a pattern, "1e3" is 1000 against 1, and "+1" is 1 against 0. An
// integer too large for 32 bits gives 0. The lowest int is written as -2147483647 - 1 because
// 2147483648 does not fit an int before the minus applies.
const Case cases[] = {
    {"Empty", "", {}},
    {"BlanksOnly", " \t  ", {}},
    {"LoneComma", ",", {}},
    {"EmptyStatements", ",,spawn Alien 3 2,, ,delay 5,", {spawn(Class::Alien, 3, 2.0f), delay(5.0f)}},
    {"LevelScript",
     "trigger 258, delay 15, limit Brain 13, spawn Brain 4 2, spawn Brain 3 0.4, run 0",
     {trigger(258), delay(15.0f), limit(Class::Brain, 13), spawn(Class::Brain, 4, 2.0f), spawn(Class::Brain, 3, 0.4f),
      run(0)}},
    {"RobotClass", "spawn Robot 1 1, limit Robot 2", {spawn(Class::Robot, 1, 1.0f), limit(Class::Robot, 2)}},
    {"ExtraWordsIgnored", "delay 5 seconds please, run 1 2 3", {delay(5.0f), run(1)}},
    {"TooFewWordsDropped", "spawn Alien 3, limit Brain, delay, trigger, run", {}},
    {"WrongCaseKeywordsDropped", "SPAWN aLIEN 10 4, DELAY 30, LIMIT aLIEN 4, RUN 0, Spawn Alien 1 1", {}},
    {"WrongCaseClassIsUnknown",
     "spawn aLIEN 2 1, limit alien 4",
     {spawn(Class::Unknown, 2, 1.0f), limit(Class::Unknown, 4)}},
    {"OtherClassIsUnknown", "spawn Sheep 2 1", {spawn(Class::Unknown, 2, 1.0f)}},
    {"UnknownKeywordDropped", "explode 3, delay 1", {delay(1.0f)}},
    {"TabsSeparateWords", "spawn\tAlien\t\t3 \t2", {spawn(Class::Alien, 3, 2.0f)}},
    // A line break is part of a word, not a separator.
    {"LineBreakJoinsWords", "delay\n5, run 0\n, spawn\nAlien 1 1", {run(0)}},
    {"LineBreakBeforeStatement", "delay 1,\nrun 2", {delay(1.0f)}},
    {"LeadingPointSeconds", "delay .5", {delay(0.5f)}},
    {"DigitsThenLetters",
     "delay 2abc, spawn Alien 2abc 1x, run 3\\",
     {delay(2.0f), spawn(Class::Alien, 2, 1.0f), run(3)}},
    {"PlusSign", "delay +1, run +1, limit Alien +4", {delay(1.0f), run(0), limit(Class::Alien, 0)}},
    {"HexNumbers", "delay 0x10, run 0x10", {delay(16.0f), run(0)}},
    {"Exponent", "delay 1e3, run 1e3", {delay(1000.0f), run(1)}},
    {"InfinityReadsAsZero",
     "delay inf, spawn Brain 2 INFINITY, delay 1e40",
     {delay(0.0f), spawn(Class::Brain, 2, 0.0f), delay(0.0f)}},
    {"NanReadsAsZero", "delay nan, spawn Brain 2 NAN(1)", {delay(0.0f), spawn(Class::Brain, 2, 0.0f)}},
    {"NegativeNumbers",
     "delay -1, run -1, spawn Alien -2 -0.5",
     {delay(-1.0f), run(-1), spawn(Class::Alien, -2, -0.5f)}},
    {"NoNumber", "delay soon, trigger x, spawn Alien many 1", {delay(0.0f), trigger(0), spawn(Class::Alien, 0, 1.0f)}},
    {"PatternOutOfRangeKept", "run 12, run 99999999999, run -2147483648", {run(12), run(0), run(-2147483647 - 1)}},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(OddScripts, PatternParse, testing::ValuesIn(cases),
                         [](testing::TestParamInfo<Case> const& info) { return std::string(info.param.name); });

// Scripts are level text: a decimal comma in the user's locale must not
// change how "0.4" reads.
TEST(PatternParseLocale, SecondsIgnoreTheProcessLocale) {
    char const* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    char const* chosen = nullptr;
    for (char const* name : names) {
        // setlocale returns null and changes nothing when the locale is not installed, so the loop
        // moves on to the next name.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::vector<EnemyGeneratorInstruction> got = ParseEnemyGeneratorPattern("spawn Brain 3 0.4, delay 2,5");
    // Restored before the checks, since a failing ASSERT returns at once and would leave later
    // tests in the foreign locale.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FLOAT_EQ(got[0].interval, 0.4f);
    // The comma still separates statements: "delay 2,5" is a delay of 2 followed by the statement
    // "5", which is dropped as an unknown keyword. That is why two statements are expected and not
    // three.
    EXPECT_FLOAT_EQ(got[1].delay, 2.0f);
}

} // namespace
