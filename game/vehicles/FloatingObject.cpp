/*
 * Lets an object drift with the rivers' current and ends or restarts its trip at an exit area. The
 * constructor sets up the body and its tracker, place puts the body on the map, and link collects
 * the rivers. Each think then checks the exits, adds up the streams and moves the body.
 */
#include "game/vehicles/FloatingObject.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/vehicles/River.h"
#include "game/vehicles/RiverArea.h"
#include "game/world/BodyUtil.h"
#include "game/world/Game.h"
#include "game/world/MotionModelStatic.h"

#include <algorithm>

FloatingObject::FloatingObject(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::FloatingObject, std::make_unique<MotionModelStatic>(object.position)),
      variant(object.variant),
      scale(1 + 2 * randomFraction()),
      respawn(object.getBool(LevelData::PropertyKey::Respawn, false)) {
    for (Box const& b : variantBoxes(variant))
        body.addBox(b);
    tracker.body = &body;
    tracker.previous = object.position;
    tracker.current = object.position;
}

void FloatingObject::place() { game.map.add(&body); }

void FloatingObject::link(ActorIdMap const& byId) {
    // Cleared first, so that linking again lists no river twice.
    rivers.clear();
    for (auto const& [id, a] : byId)
        if (a && a->kind() == ActorKind::River)
            rivers.push_back(static_cast<River*>(a));
}

float FloatingObject::think() {
    Vector2 p = body.getPosition();
    // Nothing may follow a hit, as the object has been moved to an entry or removed from the game.
    if (checkScrapAreas(p))
        return 0;
    Vector2 stream;
    for (River* r : rivers)
        stream = stream + r->getStreamVector(p);
    tracker.current = p;
    // A stream of 2 with a step of 0.5 moves the object by 1.
    body.setPosition(p + stream * game.timer.stepLength());
    // Both tracker points now hold the position before this move.
    tracker.previous = tracker.current;
    tracker.externalOffset = {};
    return 0;
}

bool FloatingObject::checkScrapAreas(Vector2 p) {
    for (River* r : rivers) {
        RiverArea* exit = r->getExitArea();
        if (!exit || !BodyUtil::pointInBody(exit->body, p))
            continue;
        RiverArea* entry = r->getEntryArea();
        // Without respawn, or without an entry area that has a box, the object is removed instead.
        if (respawn && entry && !entry->body.boxes.empty()) {
            Box const& b = entry->body.boxes.front();
            float u1 = randomFraction();
            float u2 = randomFraction();
            // A random point in the entry's first box: x of -4, width 8 and a fraction of 0.25
            // give an offset of -2.
            body.setPosition(entry->body.getPosition() + Vector2(b.x + b.w * u1, b.y + b.h * u2));
        } else {
            // The map was given a pointer to this body, so it must let go before the actor is
            // removed.
            game.map.remove(&body);
            game.removeActor(this);
        }
        return true;
    }
    return false;
}

void FloatingObject::render() {
    renderer.drawVariantSprite(game.view, body.getPosition(), variant, DrawLayer::Floating, scale, 0.8f);
}

void FloatingObject::actorRemoved(Actor* a) {
    std::erase_if(rivers, [a](River* r) { return static_cast<Actor*>(r) == a; });
}
