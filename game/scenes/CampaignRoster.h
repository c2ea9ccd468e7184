#pragma once

#include <cstdint>
#include <vector>

#include "game/scenes/RecruitIdentity.h"

// The campaign's recruits. Here only what the level loader needs: handing
// out the identities of a mission's soldiers.
class CampaignRoster {
public:
    // The identities for n player-start marks: roster members by rank first
    // (highest first), then new recruits; the roster remembers the ids it gave.
    std::vector<RecruitIdentity> assign(int n);
    void update(RecruitIdentity const& identity);

    std::vector<RecruitIdentity> recruits;
    std::vector<uint64_t> handedOut;
};
