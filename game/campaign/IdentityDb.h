#pragma once

#include <cstdint>

#include "game/campaign/RecruitIdentity.h"

// The source of new recruits: numbers them and gives each a generated name.
// It stores nothing; loading a saved roster raises nextId past the stored ids
// so that a new run never reuses one. Ids are never 0: after the largest id
// the count goes on from 1, and the roster passes over ids it still holds.
class IdentityDb {
public:
    // A private with the next id and a fresh name; the id is used up.
    RecruitIdentity getIdentity();
    // The next id, used up.
    uint64_t takeId();
    // Makes sure the next id is above a stored one, or starts again from 1
    // after the largest id.
    void reserve(uint64_t storedId);

    uint64_t nextId = 1;
};
