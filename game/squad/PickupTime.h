#pragma once

#include "game/squad/Pickup.h"

class Game;

// Pills that change the speed of time for 600 steps.
class PickupTime : public Pickup {
public:
    PickupTime(Game& game, LevelData::Object const& object, float factor) : Pickup(game, object), factor(factor) {}
    bool pickup(Controllable& collector) override;

private:
    float factor;
};
