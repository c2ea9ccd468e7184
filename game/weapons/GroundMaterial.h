#pragma once

#include "Common/Vector2.h"
#include "game/world/Material.h"
#include "game/world/Tilemap.h"

// The ground under a point; None outside the tile map.
inline Material groundMaterial(Tilemap const& tilemap, Vector2 p) {
    return tilemap.inside(p) ? tilemap.getMaterial(p) : Material::None;
}
