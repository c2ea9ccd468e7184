/*
 * Mirrors a trigger in a sprite. The level supplies the first lit value, link() finds the trigger,
 * and from then on think() overwrites lit on each step, which render() uses to pick one of two
 * images. Without a trigger lit is left alone.
 */
#include "game/installations/Bulb.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"

Bulb::Bulb(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Item),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)),
      lit(object.getBool(LevelData::PropertyKey::Lit, false)) {
    body.setPosition(object.position);
}

void Bulb::place() { game.map.add(&body); }

void Bulb::link(ActorIdMap const& byId) {
    // An id that finds no actor, or an actor without a trigger, leaves the bulb fixed.
    Actor* triggerActor = findLinked(byId, triggerId);
    trigger = triggerActor ? triggerActor->getTrigger() : nullptr;
}

float Bulb::think() {
    if (trigger) {
        lit = game.evaluator->eval(trigger);
    }
    return 0;
}

void Bulb::actorRemoved(Actor* removed) {
    // The bulb keeps the state it showed last.
    if (trigger && removed->getTrigger() == trigger) {
        trigger = nullptr;
    }
}

void Bulb::render() {
    renderer.drawStaticSprite(game.view, body.getPosition(), renderer.bulb[lit ? 1 : 0], DrawLayer::Actors, 1.0f, 1.0f,
                              {});
}
