#pragma once

#include "Common/Vector2.h"

class Actor;
class Map;

// What water a unit stands in, recomputed at the start of each of its thinks.
// A raft covers the water under it. The holder clears raft and onRaft in its
// actorRemoved when the raft goes.
struct WaterState {
    void update(Map const& map, Vector2 position, float time);

    bool onRaft = false;
    Actor* raft = nullptr;
    bool inDeepWater = false;
    bool inShallowWater = false;
    bool inWater = false;
};
