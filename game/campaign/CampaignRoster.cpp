/*
 * Picks each mission's squad from the roster and takes the outcome back. The squad consists of
 * copies, so results are matched to the stored recruits by id. The dead flag is not looked at when
 * a squad is picked, so removeDead has to run between recording losses and the next assign.
 */
#include "game/campaign/CampaignRoster.h"

#include "game/campaign/RecruitNames.h"

#include <algorithm>

namespace {

// After this many redraws the candidate is taken as it is, so a roster that
// holds every last word still fills up.
int const maxNameRedraws = 20;

}

std::vector<RecruitIdentity> CampaignRoster::assign(int n) {
    std::stable_sort(recruits.begin(), recruits.end(),
                     [](RecruitIdentity const& a, RecruitIdentity const& b) { return a.rank < b.rank; });
    size_t const wanted = size_t(std::max(n, 0));
    while (recruits.size() < wanted) {
        RecruitIdentity candidate = identities.getIdentity();
        // Each redraw uses up an id, so gaps in the numbering are normal.
        for (int redraw = 0; redraw < maxNameRedraws && hasLastWordOf(candidate); ++redraw)
            candidate = identities.getIdentity();
        // Once the ids have come round, ones in use may come again.
        while (holdsId(candidate.uniqueId))
            candidate.uniqueId = identities.takeId();
        recruits.push_back(std::move(candidate));
    }
    // The loop above guarantees enough recruits for this subtraction. Ranks 0, 0, 1, 2, 3 with n =
    // 3 give the squad 1, 2, 3.
    std::vector<RecruitIdentity> squad(recruits.end() - std::ptrdiff_t(wanted), recruits.end());
    assigned.clear();
    for (RecruitIdentity const& r : squad)
        assigned.push_back(r.uniqueId);
    return squad;
}

void CampaignRoster::recordLosses(std::vector<uint64_t> const& survivors) {
    // Goes through the squad's ids, not the roster, so recruits who stayed home are not taken for
    // dead.
    for (uint64_t id : assigned) {
        if (std::find(survivors.begin(), survivors.end(), id) != survivors.end())
            continue;
        for (RecruitIdentity& r : recruits)
            if (r.uniqueId == id)
                r.dead = true;
    }
}

void CampaignRoster::update(RecruitIdentity const& identity) {
    for (RecruitIdentity& r : recruits)
        if (r.uniqueId == identity.uniqueId) {
            // The name stays as stored.
            r.rank = identity.rank;
            r.dead = identity.dead;
            return;
        }
}

void CampaignRoster::removeDead() {
    std::erase_if(recruits, [](RecruitIdentity const& r) { return r.dead; });
}

bool CampaignRoster::hasLastWordOf(RecruitIdentity const& candidate) const {
    std::string_view word = lastWord(candidate.name);
    return std::any_of(recruits.begin(), recruits.end(),
                       [word](RecruitIdentity const& r) { return lastWord(r.name) == word; });
}

bool CampaignRoster::holdsId(uint64_t id) const {
    return std::any_of(recruits.begin(), recruits.end(), [id](RecruitIdentity const& r) { return r.uniqueId == id; });
}
