#pragma once

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/squad/Pickup.h"

class Game;

// A crate of three grenades for the squad.
class PickupGrenades : public Pickup {
public:
    PickupGrenades(Game& game, LevelData::Object const& object)
        : Pickup(game, object, renderer.folded(&Slices::legacy::crate_frame_0), 0.9f) {}
    bool pickup(Controllable& collector) override;
};
