#pragma once

#include "game/squad/Pickup.h"

// Promotes every living soldier one rank.
class PickupRankBoost : public Pickup {
public:
    using Pickup::Pickup;
    bool pickup(Controllable& collector) override;
};
