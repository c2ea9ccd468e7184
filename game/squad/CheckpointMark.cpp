/*
 * Runs a collectable dot through three states: waiting for its trigger, open, and reached. link()
 * turns the stored ids into pointers and decides whether the mark starts out waiting; think() then
 * moves it on by at most one state per call, and render() draws it only while it is open.
 */
#include "game/squad/CheckpointMark.h"

#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

#include <cmath>

CheckpointMark::CheckpointMark(Game& game, LevelData::Object const& object)
    : Mark(game, object),
      nextId(object.getInt(LevelData::PropertyKey::NextMark, 0)),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)) {}

void CheckpointMark::link(ActorIdMap const& byId) {
    Actor* a = findLinked(byId, nextId);
    // A mark of another kind ends the chain here, because the cast is valid only for this kind.
    next = a && a->kind() == ActorKind::CheckpointMark ? static_cast<CheckpointMark*>(a) : nullptr;
    Actor* t = findLinked(byId, triggerId);
    trigger = t ? t->getTrigger() : nullptr;
    if (trigger)
        waiting = true;
}

float CheckpointMark::think() {
    if (waiting) {
        // If the trigger's actor goes away, actorRemoved() clears the pointer and the mark opens.
        if (!trigger || game.evaluator->eval(trigger))
            waiting = false;
        return 0;
    }
    if (reached) {
        // Removal waits for the think after the touch, so that other code can still see reached
        // set.
        game.map.remove(&body);
        game.removeActor(this);
        return -1;
    }
    if (Controllable* unit = game.playerController->getPlayer()) {
        Body* unitBody = unit->getBody();
        if (unitBody && GameGeometry::WithinRange(unitBody->getPosition(), getPosition(), ReachRadius)) {
            reached = true;
            PlaySound(Sounds::Checkpoint(), getPosition(), 1.0f);
        }
    }
    return 0;
}

void CheckpointMark::actorRemoved(Actor* a) {
    if (a == next)
        next = nullptr;
    if (trigger && a->getTrigger() == trigger)
        trigger = nullptr;
}

void CheckpointMark::render() {
    if (!waiting && !reached)
        renderer.drawCheckpointMark(game.view, getPosition(), frameAt(game.timer.time));
}

// The frames wrap after 14/15 of a second: time 1.0 gives 15 % 14, which is frame 1.
int CheckpointMark::frameAt(float time) { return int(std::floor(time * 15)) % 14; }
