#pragma once

#include "game/squad/Pickup.h"

class Game;

// Money for the level's money objective.
class PickupMoney : public Pickup {
public:
    PickupMoney(Game& game, LevelData::Object const& object)
        : Pickup(game, object), amount(object.getInt(LevelData::PropertyKey::Amount, 0)) {}
    bool pickup(Controllable& collector) override;

private:
    int32_t amount;
};
