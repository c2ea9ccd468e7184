#pragma once

#include <cstdint>
#include <vector>

#include "game/campaign/IdentityDb.h"
#include "game/campaign/RecruitIdentity.h"

// A campaign's standing list of living recruits. Each mission draws its squad
// from it, recruits are made up when it is short, and after the mission it
// learns who was promoted and who died. It does not save itself: the progress
// database reads and writes it. A plain roster (the menu backdrop's, a
// headless run's) starts empty and counts its ids from 1.
class CampaignRoster {
public:
    // The squad for n player-start marks (copies). Sorts the roster by rank,
    // lowest first and stable; tops it up with new privates, redrawing a name
    // whose last word the roster already has (up to 20 times); the squad is
    // the last n recruits, so the highest ranks serve. Remembers their ids.
    // A new recruit never gets an id the roster holds already.
    std::vector<RecruitIdentity> assign(int n);
    // Marks dead every recruit of the last squad whose id is not a survivor.
    void recordLosses(std::vector<uint64_t> const& survivors);
    // Copies rank and dead flag into the recruit with the same id, if any.
    void update(RecruitIdentity const& identity);
    void removeDead();

    // The order matters: assign sorts it in place and takes from its end.
    std::vector<RecruitIdentity> recruits;
    // The ids of the squad last handed out, in squad order.
    std::vector<uint64_t> assigned;
    // Where new recruits come from; loading a stored roster raises it.
    IdentityDb identities;

private:
    bool hasLastWordOf(RecruitIdentity const& candidate) const;
    bool holdsId(uint64_t id) const;
};
