/*
 * Pins how a campaign roster fills a squad, gives out ids and names, and records deaths. assign
 * sorts the recruits by rank, hires privates when there are too few, returns the squad and leaves
 * its ids in assigned. recordLosses reads assigned to decide who died and removeDead then drops
 * those, so the three calls belong in that order. New ids come from identities.nextId, which some
 * tests set by hand to steer the next hire.
 */
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/RecruitNames.h"

#include <gtest/gtest.h>

namespace {

RecruitIdentity recruit(uint64_t id, RecruitRank rank, std::string name = {}) {
    RecruitIdentity r;
    r.uniqueId = id;
    r.rank = rank;
    // An empty name becomes one with its own last word, "Test Name3" for id 3, so that hand-made
    // recruits do not share a last word with one another.
    r.name = name.empty() ? "Test Name" + std::to_string(id) : name;
    return r;
}

// Keeps the order of the list, so one comparison checks both who is in it and where.
std::vector<uint64_t> idsOf(std::vector<RecruitIdentity> const& list) {
    std::vector<uint64_t> ids;
    for (RecruitIdentity const& r : list)
        ids.push_back(r.uniqueId);
    return ids;
}

}

TEST(CampaignRoster, NewRosterRedrawsANameWhoseLastWordItHas) {
    CampaignRoster roster;
    std::vector<RecruitIdentity> squad = roster.assign(20);
    ASSERT_EQ(squad.size(), 20u);
    std::vector<uint64_t> expected;
    for (uint64_t id = 1; id <= 19; ++id)
        expected.push_back(id);
    // Id 20, Pinball Connor, shares its last word with id 13, Cousin Connor.
    expected.push_back(21);
    EXPECT_EQ(idsOf(squad), expected);
    EXPECT_EQ(roster.assigned, expected);
    // Ids start at 1, so squad[12] is id 13; squad[19] is id 21, the draw that replaced id 20.
    EXPECT_EQ(squad[12].name, "Cousin Connor");
    EXPECT_EQ(squad[19].name, "Maniac Hendrix");
    for (RecruitIdentity const& r : squad) {
        EXPECT_EQ(r.rank, RecruitRankPrivate);
        EXPECT_FALSE(r.dead);
    }
    EXPECT_EQ(roster.identities.nextId, 22u) << "the replaced candidate's id is used up";
}

TEST(CampaignRoster, ARosterHoldingEveryLastWordTakesTheCandidateAfterTwentyRedraws) {
    CampaignRoster roster;
    // Ids from 1000 up keep the held recruits apart from the candidates, whose ids start at 1 in a
    // new roster.
    uint64_t id = 1000;
    for (std::string_view word : recruitFirstNames)
        roster.recruits.push_back(recruit(id++, 0, "Held " + std::string(word)));
    for (std::string_view word : recruitSurnames)
        roster.recruits.push_back(recruit(id++, 0, "Held " + std::string(word)));
    size_t const held = roster.recruits.size();
    // One more than the roster holds, so a single private is hired, and it stands last in the
    // squad.
    std::vector<RecruitIdentity> squad = roster.assign(int(held) + 1);
    ASSERT_EQ(squad.size(), held + 1);
    // Ids 1 to 20 went to the candidates that were drawn again.
    EXPECT_EQ(squad.back().uniqueId, 21u);
    EXPECT_EQ(roster.identities.nextId, 22u);
}

TEST(CampaignRoster, AssignSortsByRankStablyAndTakesTheHighestFromTheEnd) {
    // Recruits get the ids 1, 2, 3 and so on in the order of ranks. In the first row ids 1 to 4
    // have ranks 2, 0, 2, 1; sorted upwards that is 2, 4, 1, 3, and the last two, 1 and 3, form
    // the squad.
    struct Case {
        std::vector<RecruitRank> ranks;
        int n;
        std::vector<uint64_t> rosterAfter;
        std::vector<uint64_t> squad;
    };
    Case const cases[] = {
        // Equal ranks keep their order; the later ones at the cut serve.
        {{2, 0, 2, 1}, 2, {2, 4, 1, 3}, {1, 3}},
        {{2, 0, 2, 1}, 1, {2, 4, 1, 3}, {3}},
        // Short: new privates go after the sorted roster; the squad is all.
        {{1, 0, 1}, 5, {2, 1, 3, 4, 5}, {2, 1, 3, 4, 5}},
        {{3, 1}, 0, {2, 1}, {}},
        {{3, 1}, -2, {2, 1}, {}},
    };
    for (Case const& c : cases) {
        CampaignRoster roster;
        // An old squad, so that the rows with n at 0 or below show assigned being emptied and not
        // just left alone.
        roster.assigned = {99};
        for (size_t i = 0; i < c.ranks.size(); ++i)
            roster.recruits.push_back(recruit(i + 1, c.ranks[i]));
        // Hires go on after the hand-made ids: with three recruits the first new private is 4.
        roster.identities.nextId = c.ranks.size() + 1;
        std::vector<RecruitIdentity> squad = roster.assign(c.n);
        EXPECT_EQ(idsOf(roster.recruits), c.rosterAfter) << "n " << c.n;
        EXPECT_EQ(idsOf(squad), c.squad) << "n " << c.n;
        EXPECT_EQ(roster.assigned, c.squad) << "n " << c.n;
    }
}

TEST(CampaignRoster, LossesMarkTheSquadMembersWhoDidNotSurviveAndRemoveDeadDropsThem) {
    CampaignRoster roster;
    for (uint64_t id = 1; id <= 4; ++id)
        roster.recruits.push_back(recruit(id, 0));
    roster.assign(3); // ids 2, 3, 4
    CampaignRoster allBack = roster;
    // Id 77 is on no roster and must change nothing.
    allBack.recordLosses({2, 3, 4, 77});
    allBack.removeDead();
    EXPECT_EQ(idsOf(allBack.recruits), (std::vector<uint64_t>{1, 2, 3, 4}));

    // Recruits 2 and 4 were in the squad and are missing from the survivors, so they die. Recruit
    // 1 is named although it never went.
    roster.recordLosses({3, 1});
    EXPECT_EQ(roster.assigned, (std::vector<uint64_t>{2, 3, 4})) << "the squad's ids stay";
    roster.removeDead();
    EXPECT_EQ(idsOf(roster.recruits), (std::vector<uint64_t>{1, 3})) << "recruit 1 stayed at home";

    // The squad is still 2, 3, 4, so an empty list of survivors takes recruit 3 as well.
    roster.recordLosses({});
    roster.removeDead();
    EXPECT_EQ(idsOf(roster.recruits), (std::vector<uint64_t>{1}));
}

TEST(CampaignRoster, UpdateCopiesRankAndDeathButNotTheName) {
    CampaignRoster roster;
    roster.recruits = {recruit(5, 1, "Mad Magnus"), recruit(6, 2, "Kid Kyle")};
    RecruitIdentity promoted = recruit(6, 3, "Someone Else");
    promoted.dead = true;
    roster.update(promoted);
    // No recruit has id 7, and update must not add one.
    roster.update(recruit(7, 6));
    ASSERT_EQ(roster.recruits.size(), 2u);
    EXPECT_EQ(roster.recruits[1].rank, 3);
    EXPECT_TRUE(roster.recruits[1].dead);
    EXPECT_EQ(roster.recruits[1].name, "Kid Kyle");
    EXPECT_EQ(roster.recruits[0].rank, 1);
    EXPECT_FALSE(roster.recruits[0].dead);
}

TEST(CampaignRoster, IdSourceOnlyGrowsPastStoredIds) {
    IdentityDb ids;
    ids.reserve(41);
    EXPECT_EQ(ids.getIdentity().uniqueId, 42u);
    ids.reserve(7);
    EXPECT_EQ(ids.getIdentity().uniqueId, 43u);
}

TEST(CampaignRoster, ANewRecruitNeverTakesId0OrAnIdTheRosterHolds) {
    // One more than this wraps round to 0, so the step past it has to go on to 1.
    constexpr uint64_t last = ~uint64_t(0);
    struct Case {
        std::vector<uint64_t> held;
        uint64_t nextId;
        uint64_t hired;
        uint64_t nextAfter;
    } const cases[] = {
        {{1, 2}, 1, 3, 4},
        {{5}, last, last, 1},
        {{last, 1}, last, 2, 3},
    };
    for (Case const& c : cases) {
        CampaignRoster roster;
        for (uint64_t id : c.held)
            roster.recruits.push_back(recruit(id, 1));
        roster.identities.nextId = c.nextId;
        std::vector<RecruitIdentity> squad = roster.assign(int(c.held.size()) + 1);
        EXPECT_EQ(squad.back().uniqueId, c.hired) << c.nextId;
        EXPECT_EQ(roster.identities.nextId, c.nextAfter) << c.nextId;
    }
    IdentityDb ids;
    ids.reserve(last);
    EXPECT_EQ(ids.nextId, 1u) << "the largest stored id leads to 1, not 0";
}
