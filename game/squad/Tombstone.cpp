/*
 * Sets a gravestone into the map as a static obstacle, at construction if its box is free of
 * ground units, otherwise by retrying from think.
 */
#include "game/squad/Tombstone.h"

#include "Common/Random.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"

Tombstone::Tombstone(Game& game, Vector2 position) : game(game), body(this, BodyMaterial::Obstacle) {
    type = Random::xorshift128() & 1;
    body.setPosition(position);
    // The box must exist before addToMap, which tests its bounds.
    body.addBox(-16, -35, 32, 41);
    birth = game.timer.time;
    onMap = addToMap();
}

bool Tombstone::addToMap() {
    Box box = body.getBoundingBox();
    for (Body* b : game.map.getTouchingBox(Vector2(box.x, box.y), box.w, box.h))
        if (b->owner && isGroundUnit(b->owner->kind()))
            return false;
    game.map.addStatic(&body);
    return true;
}

float Tombstone::think() {
    if (onMap)
        return -1;
    onMap = addToMap();
    // Once placed, -1 ends the thinking; a failed try asks again in 0.5 s.
    return onMap ? -1 : 0.5f;
}

void Tombstone::destroy() {
    if (onMap)
        game.map.remove(&body);
}

void Tombstone::render() { renderer.drawTombstone(game.view, body.getPosition(), type, game.timer.time - birth); }
