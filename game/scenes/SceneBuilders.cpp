#include "game/world/ActorBuilders.h"

#include "game/world/Actor.h"

// Boards and scene players come with the scenes; until then they are skipped.

std::unique_ptr<Actor> buildSceneActor(Game&, LevelData::Object const&) { return nullptr; }
