#pragma once

// Keeps a wreck smoking: one smoke puff at its position at random intervals
// for as long as the level lasts. It has no body and never removes itself.

#include "Common/Vector2.h"
#include "game/world/Actor.h"

class Game;

class SmokeGenerator : public Actor {
public:
    SmokeGenerator(Game& game, Vector2 position, float minDelay, float maxDelay);

    float think() override;
    ActorKind kind() const override { return ActorKind::None; }

    Vector2 getPosition() const { return position; }

private:
    Game& game;
    Vector2 position;
    float minDelay;
    float maxDelay;
};
