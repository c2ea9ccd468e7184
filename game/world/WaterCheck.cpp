/*
 * Reduces the bodies found at a point or in a circle to a single water class.
 */
#include "game/world/WaterCheck.h"

#include <vector>

#include "game/world/Body.h"
#include "game/world/Map.h"

namespace {

WaterClass classify(std::vector<Body*> const& bodies) {
    // Collect all flags before deciding, so the order of the bodies does not matter. A circle
    // touching both deep and shallow water is Shallow, and a raft overrides both.
    bool raft = false, shallow = false, deep = false;
    for (Body const* b : bodies) {
        raft |= b->material == BodyMaterial::Raft;
        shallow |= b->material == BodyMaterial::ShallowWater;
        deep |= b->material == BodyMaterial::DeepWater;
    }
    if (raft)
        return WaterClass::Raft;
    if (shallow)
        return WaterClass::Shallow;
    if (deep)
        return WaterClass::Deep;
    return WaterClass::Dry;
}

}

namespace WaterCheck {

WaterClass at(Map const& map, Vector2 p) { return classify(map.getAt(p)); }

WaterClass inRadius(Map const& map, Vector2 c, float r) { return classify(map.getInRadius(c, r)); }

}
