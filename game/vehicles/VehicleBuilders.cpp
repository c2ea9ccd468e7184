#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Until the vehicles exist their objects are skipped.

std::unique_ptr<Actor> buildVehicleActor(Game&, LevelData::Object const&)
{
    return nullptr;
}

int vehicleRunOverCount(Actor&)
{
    return 0;
}

bool raftHasPassengers(Actor&)
{
    return false;
}
