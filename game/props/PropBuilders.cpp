#include "game/world/ActorBuilders.h"

#include "game/props/StaticProp.h"
#include "game/world/Actor.h"

// Weather and sheep come with their own family; until then they are skipped.
std::unique_ptr<Actor> buildPropActor(Game& game, LevelData::Object const& object) {
    return createStaticProp(game, object);
}

bool sheepIsParked(Actor&) { return false; }
