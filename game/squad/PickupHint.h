#pragma once

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/squad/Pickup.h"

class Game;

// A hint token; taking it only plays its sound.
class PickupHint : public Pickup {
public:
    PickupHint(Game& game, LevelData::Object const& object)
        : Pickup(game, object, renderer.folded(&Slices::legacy::hint_frame_0), 0.7f) {}
    bool pickup(Controllable& collector) override;
};
