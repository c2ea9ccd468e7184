/*
 * Adds a scorch Decal to the game unless water is near.
 */
#include "game/props/ExplosionSmudge.h"

#include "game/props/Decal.h"
#include "game/world/Game.h"

#include <memory>

namespace ExplosionSmudge {

void create(Game& game, Vector2 position, float scale, float opacity) {
    // A single water body found within 50 is enough to leave no mark.
    for (Body* b : game.map.getInRadius(position, 50))
        if (b->material == BodyMaterial::DeepWater || b->material == BodyMaterial::ShallowWater)
            return;
    game.addActor(std::make_unique<Decal>(game, position, scale, opacity));
}

}
