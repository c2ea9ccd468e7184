/*
 * Defines the pickup that promotes the squad; it adds no state of its own to Pickup and draws at
 * the default scale.
 */
#pragma once

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/squad/Pickup.h"

// Promotes every living soldier one rank.
class PickupRankBoost : public Pickup {
public:
    PickupRankBoost(Game& game, LevelData::Object const& object)
        : Pickup(game, object, renderer.folded(&Slices::legacy::rank_boost_frame_0)) {}
    bool pickup(Controllable& collector) override;
};
