/*
 * Rebuilds a unit's water flags from the bodies at its position.
 */
#include "game/world/WaterState.h"

#include "game/world/Body.h"
#include "game/world/Map.h"

void WaterState::update(Map const& map, Vector2 position, float) {
    // The loop only sets flags, so results of the previous update must be cleared first.
    onRaft = false;
    inDeepWater = false;
    inShallowWater = false;
    raft = nullptr;
    for (Body* b : map.getAt(position)) {
        if (b->material == BodyMaterial::ShallowWater)
            inShallowWater = true;
        else if (b->material == BodyMaterial::DeepWater)
            inDeepWater = true;
        else if (b->material == BodyMaterial::Raft) {
            onRaft = true;
            raft = b->owner;
        }
    }
    // This must precede inWater, or a unit on a raft would count as being in the water beneath it.
    if (onRaft) {
        inDeepWater = false;
        inShallowWater = false;
    }
    inWater = inDeepWater || inShallowWater;
}
