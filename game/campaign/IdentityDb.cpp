#include "game/campaign/IdentityDb.h"

#include "game/campaign/RecruitNames.h"

RecruitIdentity IdentityDb::getIdentity() {
    RecruitIdentity identity;
    identity.uniqueId = nextId++;
    identity.name = randomRecruitName();
    return identity;
}

void IdentityDb::reserve(uint64_t storedId) {
    if (nextId <= storedId)
        nextId = storedId + 1;
}
