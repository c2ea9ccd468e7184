/*
 * Defines a pickup whose worth comes from the level object and is paid into the game's total when
 * it is taken.
 */
#pragma once

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/squad/Pickup.h"

class Game;

// Money for the level's money objective.
class PickupMoney : public Pickup {
public:
    PickupMoney(Game& game, LevelData::Object const& object)
        : Pickup(game, object, renderer.folded(&Slices::legacy::money_frame_0)),
          amount(object.getInt(LevelData::PropertyKey::Amount, 0)) {}
    bool pickup(Controllable& collector) override;

private:
    // Stays 0 when the object names no amount; the item can still be collected.
    int32_t amount;
};
