#pragma once

#include <cstdint>
#include <string>

using RecruitRank = uint8_t;

// A roster entry: who a soldier is. A soldier changes only its rank and its
// dead flag.
struct RecruitIdentity {
    uint64_t uniqueId = 0;
    std::string name;
    RecruitRank rank = 0;
    uint8_t dead = 0;
};
