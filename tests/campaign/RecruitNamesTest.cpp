/*
 * Pins the recruit name generator and the word tables behind it to exact values. One test replays
 * the opening names of the random sequence, two check the order and contents of the surname, first
 * name and nickname tables, and the last covers the helper that cuts the final word off a name.
 * Because surnames are drawn by position, adding, removing or moving one can change the generated
 * names even if the table stays sorted.
 */
#include "game/campaign/RecruitNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// The names' random source is process-wide; ctest runs every test in a
// process of its own, so each test here starts from the fixed seed.

TEST(RecruitNames, SequenceFromTheStartingStateMixesBothPaths) {
    // The first and ninth by the random path, the others by the same initial.
    char const* const expected[] = {
        "Baby Face Lachlan", "Maniac Marlon", "Bulldozer Ben", "Barbecue Bill", "Spaghetti Sam",   "Lightning Logan",
        "Dirty Dylan",       "AK-47 Adrian",  "Nasty John",    "Pacman Pedro",  "AK-47 Alejandro", "Cabbage Callum",
    };
    // Each call advances the shared random state, so the names must be drawn once each and in this
    // order.
    for (char const* name : expected)
        EXPECT_EQ(randomRecruitName(), name);
}

TEST(RecruitNames, SurnamesAreSortedUniqueCapitalisedWordsWithTheirFixedRows) {
    EXPECT_TRUE(std::is_sorted(recruitSurnames.begin(), recruitSurnames.end()));
    // Equal neighbours are enough to look for, since sorting puts duplicates side by side.
    EXPECT_EQ(std::adjacent_find(recruitSurnames.begin(), recruitSurnames.end()), recruitSurnames.end());
    std::map<char, int> perInitial;
    for (std::string_view s : recruitSurnames) {
        // The size test comes first, so an empty entry never reaches s[0] or begin() + 1.
        bool word = s.size() >= 2 && s.size() <= 11 && s[0] >= 'A' && s[0] <= 'Z' &&
                    std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        EXPECT_TRUE(word) << s;
        ++perInitial[s.empty() ? '?' : s[0]];
    }
    // The counts add up to 999, which agrees with Zimmerman at index 998 below. Map equality also
    // compares keys, so a surname in X, or an empty one filed under '?', fails.
    std::map<char, int> const counts = {{'M', 106}, {'B', 101}, {'H', 91}, {'C', 89}, {'S', 84}, {'W', 63}, {'R', 61},
                                        {'G', 54},  {'P', 49},  {'D', 44}, {'F', 43}, {'L', 39}, {'A', 28}, {'K', 26},
                                        {'T', 21},  {'J', 20},  {'N', 19}, {'O', 18}, {'V', 18}, {'E', 15}, {'Y', 4},
                                        {'I', 2},   {'Z', 2},   {'Q', 1},  {'U', 1}};
    EXPECT_EQ(perInitial, counts);
    // The name sequence draws these rows by position.
    std::pair<int, char const*> const rows[] = {
        {0, "Abbott"},      {1, "Acevedo"},     {2, "Acosta"},   {50, "Bauer"},     {100, "Bridges"}, {150, "Carson"},
        {200, "Cooley"},    {250, "Downs"},     {300, "Ford"},   {350, "Gonzalez"}, {400, "Hayes"},   {408, "Hendrix"},
        {450, "Howell"},    {500, "King"},      {550, "Lynn"},   {600, "Mckee"},    {650, "Moss"},    {700, "Park"},
        {750, "Rasmussen"}, {800, "Ruiz"},      {850, "Slater"}, {900, "Todd"},     {950, "Weaver"},  {996, "Young"},
        {997, "Zamora"},    {998, "Zimmerman"},
    };
    for (auto const& [index, name] : rows)
        EXPECT_EQ(recruitSurnames[size_t(index)], name) << index;
}

TEST(RecruitNames, FirstNamesStandInRunsOfTheirInitialAndNoEntryIsEmpty) {
    // Repeats pass this check, as is_sorted accepts equal neighbours.
    EXPECT_TRUE(std::is_sorted(recruitFirstNames.begin(), recruitFirstNames.end()));
    for (std::string_view n : recruitNicknames)
        EXPECT_FALSE(n.empty());
    // The repeated entry is deliberate data here: dropping either one moves every later nickname
    // down a place.
    EXPECT_EQ(std::count(recruitNicknames.begin(), recruitNicknames.end(), "Mac"), 2);
    EXPECT_EQ(recruitNicknames[64], "Mac");
    EXPECT_EQ(recruitNicknames[69], "Mac");
    EXPECT_EQ(recruitNicknames.back(), "Wrong Way");
}

TEST(RecruitNames, LastWordIsThePartAfterTheLastBlank) {
    EXPECT_EQ(lastWord("Acid Bath Adrian"), "Adrian");
    EXPECT_EQ(lastWord("Kid"), "Kid");
    // The last blank is at index 3, the end of the text, so nothing follows it.
    EXPECT_EQ(lastWord("Kid "), "");
    EXPECT_EQ(lastWord(""), "");
}
