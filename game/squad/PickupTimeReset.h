#pragma once

#include "game/world/Actor.h"

class Game;

// Puts the speed of time back to normal when a time pill wears off. A newer
// pill cancels the reset of an older one.
class PickupTimeReset : public Actor {
public:
    PickupTimeReset(Game& game, float start, float duration) : game(game), start(start), duration(duration) {}

    static void removePreviousInstances(Game& game);

    float think() override;
    ActorKind kind() const override { return ActorKind::PickupTimeReset; }

private:
    Game& game;
    float start;
    float duration;
};
