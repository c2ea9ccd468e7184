#pragma once

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/squad/Pickup.h"

class Game;

// Pills that change the speed of time for 600 steps.
class PickupTime : public Pickup {
public:
    PickupTime(Game& game, LevelData::Object const& object, float factor)
        : Pickup(game, object, renderer.folded(&Slices::legacy::pills_frame_0)),
          factor(factor) {}
    bool pickup(Controllable& collector) override;

private:
    float factor;
};
