/*
 * Draws ids from one counter that skips 0 when it wraps.
 */
#include "game/campaign/IdentityDb.h"

#include "game/campaign/RecruitNames.h"

#include <limits>

namespace {

uint64_t after(uint64_t id) { return id == std::numeric_limits<uint64_t>::max() ? 1 : id + 1; }

}

RecruitIdentity IdentityDb::getIdentity() {
    RecruitIdentity identity;
    identity.uniqueId = takeId();
    identity.name = randomRecruitName();
    return identity;
}

uint64_t IdentityDb::takeId() {
    uint64_t const id = nextId;
    nextId = after(id);
    return id;
}

// Ids 7 then 3 leave nextId at 8, as 3 then 7 do, so loading order does not matter here.
void IdentityDb::reserve(uint64_t storedId) {
    if (nextId <= storedId)
        nextId = after(storedId);
}
