#pragma once

#include "game/world/Actor.h"

class Game;

// The rumble that follows a storm's flash after a delay; it lives from the
// flash until it has played.
class Thunder : public Actor {
public:
    Thunder(Game& game, float delay, float startTime) : game(game), delay(delay), startTime(startTime) {}

    float think() override;
    ActorKind kind() const override { return ActorKind::Thunder; }

    float getDelay() const { return delay; }
    float getStartTime() const { return startTime; }

private:
    Game& game;
    float delay;     // seconds
    float startTime; // game time of the flash
};
