#pragma once

#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// A static body of tile water, tile land or the level border. It thinks once,
// draws nothing and stays until the level ends.
class WaterBody : public Actor {
public:
    WaterBody(Game& game, Vector2 position, BodyMaterial material);

    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }
    void place();

    Game& game;
    Body body;
};
