/*
 * Sets up a positioned body owned by this actor; place() separately adds it to the map.
 */
#include "game/world/WaterBody.h"

#include "game/world/Game.h"

WaterBody::WaterBody(Game& game, Vector2 position, BodyMaterial material) : game(game), body(this, material) {
    body.setPosition(position);
}

void WaterBody::place() { game.map.addStatic(&body); }
