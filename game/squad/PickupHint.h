#pragma once

#include "game/squad/Pickup.h"

class Game;

// A hint token; taking it only plays its sound.
class PickupHint : public Pickup {
public:
    PickupHint(Game& game, LevelData::Object const& object) : Pickup(game, object, 0.7f) {}
    bool pickup(Controllable& collector) override;
};
