/*
 * Picks a mission's squad from the living recruits by rank and fills the gaps with new ones, who
 * join the roster. update() later writes a soldier's rank and death back by id, which affects the
 * next assign().
 */
#include "game/scenes/CampaignRoster.h"

#include <algorithm>

#include <fmt/format.h>

std::vector<RecruitIdentity> CampaignRoster::assign(int n) {
    std::vector<RecruitIdentity> squad;
    // Cleared before the early return, so a request for no soldiers also forgets the previous ids.
    handedOut.clear();
    if (n <= 0)
        return squad;
    std::vector<RecruitIdentity> ranked;
    for (RecruitIdentity const& r : recruits)
        if (!r.dead)
            ranked.push_back(r);
    // Stable, so equal ranks keep their roster order and the squad is repeatable.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](RecruitIdentity const& a, RecruitIdentity const& b) { return a.rank > b.rank; });
    for (RecruitIdentity const& r : ranked) {
        if (int(squad.size()) == n)
            break;
        squad.push_back(r);
    }
    // One above the highest id, the dead included, so no id is used twice: with 3 and 7 present,
    // the next is 8, named "Recruit 8".
    uint64_t next = 1;
    for (RecruitIdentity const& r : recruits)
        next = std::max(next, r.uniqueId + 1);
    while (int(squad.size()) < n) {
        RecruitIdentity fresh;
        fresh.uniqueId = next++;
        fresh.name = fmt::format("Recruit {}", fresh.uniqueId);
        recruits.push_back(fresh);
        squad.push_back(fresh);
    }
    for (RecruitIdentity const& r : squad)
        handedOut.push_back(r.uniqueId);
    return squad;
}

// Copies only rank and death; an unknown id changes nothing.
void CampaignRoster::update(RecruitIdentity const& identity) {
    for (RecruitIdentity& r : recruits)
        if (r.uniqueId == identity.uniqueId) {
            r.rank = identity.rank;
            r.dead = identity.dead;
            return;
        }
}
