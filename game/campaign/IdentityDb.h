#pragma once

#include <cstdint>

#include "game/campaign/RecruitIdentity.h"

// The source of new recruits: numbers them and gives each a generated name.
// It stores nothing; loading a saved roster raises nextId past the stored ids
// so that a new run never reuses one.
class IdentityDb {
public:
    // A private with the next id and a fresh name; the id is used up.
    RecruitIdentity getIdentity();
    // Makes sure the next id is above a stored one.
    void reserve(uint64_t storedId);

    uint64_t nextId = 1;
};
