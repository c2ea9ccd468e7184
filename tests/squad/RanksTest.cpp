#include "game/squad/RecruitRank.h"

#include <gtest/gtest.h>

TEST(RecruitRank, PromotionStopsAtGeneral) {
    EXPECT_EQ(NextRank(0), 1);
    EXPECT_EQ(NextRank(5), 6);
    EXPECT_EQ(NextRank(6), 6);
}

TEST(RecruitRank, AbbreviationsAndUnknownRanks) {
    EXPECT_STREQ(RecruitRankAbbreviation(0), "pv");
    EXPECT_STREQ(RecruitRankAbbreviation(6), "gen");
    EXPECT_STREQ(RecruitRankAbbreviation(7), "?");
}

TEST(RecruitRank, RanksFromSavedDataAreClampedToTheTable) {
    struct Case {
        int64_t saved;
        RecruitRank rank;
    } cases[] = {{-3, 0}, {0, 0}, {4, 4}, {6, 6}, {7, 6}, {255, 6}, {1ll << 40, 6}};
    for (Case const& c : cases)
        EXPECT_EQ(ClampRecruitRank(c.saved), c.rank) << c.saved;
    // A rank past the table reads the general's row instead of memory beyond it.
    EXPECT_EQ(Skills(200), Skills(6));
}
