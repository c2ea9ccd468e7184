/*
 * Checks the plain rank functions without a world: promotion, abbreviation, clamping of saved
 * numbers and the skill table. Ranks run from 0 to 6, and the tests go to both ends and past them.
 */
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
        // The last case has only zero bits in its lower 32. Cut to a narrower type before clamping
        // it would come out as rank 0, so the clamp has to work on all 64 bits.
        RecruitRank rank;
    } cases[] = {{-3, 0}, {0, 0}, {4, 4}, {6, 6}, {7, 6}, {255, 6}, {1ll << 40, 6}};
    for (Case const& c : cases)
        EXPECT_EQ(ClampRecruitRank(c.saved), c.rank) << c.saved;
    // A rank past the table reads the general's row instead of memory beyond it.
    EXPECT_EQ(Skills(200), Skills(6));
}

TEST(RecruitRank, EachRankHasItsOwnSkills) {
    // range, interval, damage, scatter (controlled, then squad), grenade
    // scatter, squad and controlled speed, plan interval, regeneration
    float const rows[RecruitRankCount][RecruitSkill::Count] = {
        {160, 0.15f, 0.22f, 25, 160, 0.25f, 0.22f, 35, 50, 170, 190, 0.4f, 0.1f},
        {164, 0.14f, 0.24f, 25, 164, 0.24f, 0.24f, 35, 45, 175, 192, 0.36f, 0.11f},
        {168, 0.13f, 0.26f, 20, 168, 0.23f, 0.26f, 30, 40, 180, 194, 0.32f, 0.12f},
        {172, 0.12f, 0.28f, 15, 172, 0.22f, 0.28f, 25, 30, 185, 196, 0.28f, 0.13f},
        {176, 0.11f, 0.3f, 10, 176, 0.21f, 0.3f, 20, 20, 190, 198, 0.26f, 0.14f},
        {180, 0.1f, 0.32f, 5, 180, 0.2f, 0.32f, 15, 10, 195, 200, 0.24f, 0.15f},
        {184, 0.09f, 0.34f, 2, 184, 0.19f, 0.34f, 12, 5, 200, 200, 0.22f, 0.16f},
    };
    // The columns are compared by position, so a row above must keep the order of the RecruitSkill
    // values. Both sides are floats taken straight from a table, which is why they can be compared
    // exactly.
    for (int rank = 0; rank < RecruitRankCount; ++rank)
        for (int column = 0; column < RecruitSkill::Count; ++column)
            EXPECT_EQ(Skills(RecruitRank(rank))[column], rows[rank][column]) << "rank " << rank << " column " << column;
}
