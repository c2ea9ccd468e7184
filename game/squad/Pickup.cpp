/*
 * Holds what all pickups share: waiting for a trigger, finding a unit that touches the item, and
 * going away once taken. link() or think() activates the item; from then on think() offers it to
 * the collector it finds, and the subclass's pickup() decides by its result whether the item is
 * used up. The state is held in active and collectedTime, where -1 means not collected.
 */
#include "game/squad/Pickup.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/squad/PickupGrenades.h"
#include "game/squad/PickupHint.h"
#include "game/squad/PickupMoney.h"
#include "game/squad/PickupPortable.h"
#include "game/squad/PickupRankBoost.h"
#include "game/squad/PickupTime.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/units/Controllable.h"
#include "game/world/Game.h"

Pickup::Pickup(Game& game, LevelData::Object const& object, Slice const* picture, float scale)
    : game(game),
      body(this, BodyMaterial::Item),
      variant(object.variant),
      picture(picture),
      scale(scale),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)),
      respawn(object.getBool(LevelData::PropertyKey::Respawn, false)) {
    body.setPosition(object.position);
    for (Box const& box : variantBoxes(object.variant))
        body.addBox(box);
    // A variant without boxes would otherwise never be touched.
    if (body.boxes.empty())
        body.addBox(32, 32);
}

// Without a usable trigger, either because no actor was found or because it has none, the item is
// available from the start.
void Pickup::link(ActorIdMap const& byId) {
    if (Actor* a = findLinked(byId, triggerId))
        trigger = a->getTrigger();
    if (!trigger)
        activate();
}

void Pickup::actorRemoved(Actor* a) {
    // With its trigger gone, a hidden pickup activates on its next think.
    if (trigger && a->getTrigger() == trigger)
        trigger = nullptr;
}

void Pickup::activate() {
    // Keeps a repeated call on an active pickup from adding the body to the map again.
    if (!active)
        game.map.add(&body);
    active = true;
    collectedTime = -1;
}

// Searches around each of the body's boxes and stops at the first controlled unit. Other units are
// only remembered, so the player's unit wins even when it is met last. Gives null when nothing is
// touching.
Controllable* Pickup::getCollector() {
    Controllable* other = nullptr;
    Vector2 p = body.getPosition();
    for (Box const& box : body.boxes) {
        for (Body* b : game.map.getTouchingBox(p + Vector2(box.x, box.y), box.w, box.h)) {
            // Touching bodies may have no owner, or an owner that is not a unit.
            Controllable* unit = b->owner ? b->owner->getControllable() : nullptr;
            if (!unit)
                continue;
            if (unit->isControlled())
                return unit;
            other = unit;
        }
    }
    return other;
}

float Pickup::think() {
    if (collectedTime != -1)
        return 0; // a collected pickup that stays is inert for good
    if (active) {
        Controllable* collector = getCollector();
        // A refusal leaves the item active, so it is offered again on the next think.
        if (collector && pickup(*collector)) {
            collectedTime = game.timer.time;
            // With respawn set the actor stays in the game, and collectedTime keeps it from
            // activating again through think().
            if (respawn)
                active = false; // stays, invisible, so that its collection can still be seen
            else
                game.removeActor(this);
        }
    } else if (!trigger || game.evaluator->eval(trigger)) {
        activate();
    }
    return 0;
}

// A kind that passes no picture has to draw itself by overriding this.
void Pickup::render() {
    if (collectedTime == -1 && active && picture)
        renderer.drawStaticSprite(game.view, body.getPosition(), picture, DrawLayer::Actors, scale, 1.0f, {});
}

std::unique_ptr<Actor> createPickup(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::PickupGrenades:
        return std::make_unique<PickupGrenades>(game, object);
    case Class::PickupHint:
        return std::make_unique<PickupHint>(game, object);
    case Class::PickupMoney:
        return std::make_unique<PickupMoney>(game, object);
    case Class::PickupPortable:
        return std::make_unique<PickupPortable>(game, object);
    case Class::PickupRankBoost:
        return std::make_unique<PickupRankBoost>(game, object);
    case Class::PickupTimeFast:
        // The last argument is the speed of time: 3 runs it faster, 0.3 slower.
        return std::make_unique<PickupTime>(game, object, 3.0f);
    case Class::PickupTimeSlow:
        return std::make_unique<PickupTime>(game, object, 0.3f);
    default:
        return nullptr;
    }
}
