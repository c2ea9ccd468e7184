#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Until the enemies' actors exist their objects are skipped.

std::unique_ptr<Actor> buildEnemyActor(Game&, LevelData::Object const&)
{
    return nullptr;
}

bool saucerIsGolden(Actor&)
{
    return false;
}
