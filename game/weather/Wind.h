#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

// The level's wind: a constant velocity that clouds drift with. It draws
// nothing and affects nothing else.
class Wind : public Actor {
public:
    explicit Wind(LevelData::Object const& object);
    explicit Wind(Vector2 velocity) : velocity(velocity) {}

    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::Wind; }

    Vector2 velocity; // world units per second
};
