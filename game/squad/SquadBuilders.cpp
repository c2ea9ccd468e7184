#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Until the squad's actors exist their objects are skipped.

std::unique_ptr<Actor> buildSquadActor(Game&, LevelData::Object const&)
{
    return nullptr;
}

std::unique_ptr<Actor> buildRecruit(Game&, Vector2, int, RecruitIdentity const&, bool)
{
    return nullptr;
}

float pickupCollectedTime(Actor&)
{
    return -1;
}

Actor* checkpointNext(Actor&)
{
    return nullptr;
}

bool checkpointReached(Actor&)
{
    return false;
}

void checkpointSetWaiting(Actor&, bool)
{
}
