#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// An invisible rectangle where a river takes floating objects out or puts
// them back in. It is never on the map: rivers test points against it.
class RiverArea : public Actor {
public:
    RiverArea(Game& game, LevelData::Object const& object);

    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::RiverArea; }
    Body* getBody() override { return &body; }

    Body body;
};
