#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Until the props exist their objects are skipped.

std::unique_ptr<Actor> buildPropActor(Game&, LevelData::Object const&)
{
    return nullptr;
}

bool sheepIsParked(Actor&)
{
    return false;
}
