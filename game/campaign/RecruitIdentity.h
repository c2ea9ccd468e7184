#pragma once

#include <cstdint>
#include <string>

#include "game/squad/RecruitRank.h"

// A roster entry: who a soldier is. A soldier changes only its rank
// (promotions) and its dead flag; the id stays unique across runs.
struct RecruitIdentity {
    uint64_t uniqueId = 0;
    std::string name;
    RecruitRank rank = RecruitRankPrivate;
    bool dead = false;
};
