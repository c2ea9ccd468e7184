#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Until the sound actors exist their objects are skipped.

std::unique_ptr<Actor> buildSoundActor(Game&, LevelData::Object const&)
{
    return nullptr;
}
