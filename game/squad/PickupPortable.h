#pragma once

#include "game/squad/Pickup.h"

class Game;

// An item a soldier carries around (a car battery); any soldier, or a vehicle the player drives, may take it.
class PickupPortable : public Pickup {
public:
    PickupPortable(Game& game, LevelData::Object const& object) : Pickup(game, object, nullptr) {}
    bool pickup(Controllable& collector) override;
    void render() override;
};
