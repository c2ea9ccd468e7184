/*
 * Rolls for a flash at every step while the trigger, if there is one, evaluates true. A flash also
 * adds a Thunder actor, which then runs on its own even if the storm stops.
 */
#include "game/weather/Thunderstorm.h"

#include <memory>

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/weather/Thunder.h"
#include "game/world/Game.h"

Thunderstorm::Thunderstorm(Game& game, LevelData::Object const& object)
    : game(game),
      flashInterval(object.getFloat(LevelData::PropertyKey::FlashInterval, 1.0f)),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)) {}

void Thunderstorm::link(ActorIdMap const& byId) {
    Actor* linked = findLinked(byId, triggerId);
    trigger = linked ? linked->getTrigger() : nullptr;
}

float Thunderstorm::think() {
    if (trigger && !game.evaluator->eval(trigger))
        return 0;
    // One chance in n per step at 60 steps a second gives a flash every flashInterval seconds on average.
    float const steps = flashInterval * 60;
    // An interval of 2 seconds gives n = 120. Below one step n is 0 and no flash comes; the cap
    // keeps the conversion within 32 bits.
    uint32_t const n = steps >= 1 ? uint32_t(steps < 4e9f ? steps : 4e9f) : 0;
    if (n > 0 && Random::xorshift128() % n == 0) {
        // The thunder follows 1 to 2 seconds after the flash.
        float const u = randomFraction();
        game.fx->flash(game.timer.time);
        game.addActor(std::make_unique<Thunder>(game, 1 + u, game.timer.time));
    }
    return 0;
}

void Thunderstorm::actorRemoved(Actor* removed) {
    // Only the trigger pointer is kept, so the removed actor is recognised by the trigger it
    // holds.
    if (trigger && removed->getTrigger() == trigger)
        trigger = nullptr;
}
