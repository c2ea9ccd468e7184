/*
 * Moves a figure along a chain of marks and draws it with the player animations. The constructor
 * keeps only ids; link turns them into pointers and must run before a walk can start. Each think
 * then steps the agent, picks the next mark, refreshes the hidden flag and works out the motion
 * and facing that render reads. Marks and triggers are not owned, so actorRemoved clears the
 * pointers to them.
 */
#include "game/squad/RecruitImpostor.h"

#include "Common/Random.h"
#include "game/render/Animation.h"
#include "game/render/Renderer.h"
#include "game/squad/Mark.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentDirect.h"

#include <cmath>

RecruitImpostor::RecruitImpostor(Game& game, LevelData::Object const& object)
    : speakerId(uint32_t(object.getInt(LevelData::PropertyKey::CastId, 0))),
      game(game),
      body(this, BodyMaterial::Creature,
           std::make_unique<MotionModelLinear>(object.position, object.getFloat(LevelData::PropertyKey::Speed, 0))),
      blockingCheck(&game.map),
      pathMarkId(object.getInt(LevelData::PropertyKey::PathMark, 0)),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)),
      hideTriggerId(object.getInt(LevelData::PropertyKey::HideTrigger, 0)),
      speed(object.getFloat(LevelData::PropertyKey::Speed, 0)) {
    body.addBox(20, 20);
    agent = std::make_unique<PathFindingAgentDirect>(&body, &blockingCheck);
    agent->stop();
    agent->setGoal(object.position);
    tracker.body = &body;
    tracker.previous = tracker.current = object.position;
    phase = randomFraction();
}

void RecruitImpostor::place() { game.map.add(&body); }

void RecruitImpostor::destroy() { game.map.remove(&body); }

void RecruitImpostor::walkTo(Mark* mark) {
    agent->setGoal(mark->getBody()->getPosition());
    walking = true;
}

void RecruitImpostor::link(ActorIdMap const& byId) {
    pathMark = asMark(findLinked(byId, pathMarkId));
    if (Actor* t = findLinked(byId, triggerId))
        trigger = t->getTrigger();
    if (Actor* t = findLinked(byId, hideTriggerId))
        hideTrigger = t->getTrigger();
    // With no trigger found the walk begins at once; otherwise think waits for the trigger to be
    // true.
    if (pathMark && !trigger)
        walkTo(pathMark);
}

void RecruitImpostor::actorRemoved(Actor* a) {
    // If this happens during a walk, no next mark can be found and the walk ends with the current
    // leg.
    if (a == pathMark)
        pathMark = nullptr;
    Trigger* t = a->getTrigger();
    if (t && t == trigger)
        trigger = nullptr;
    if (t && t == hideTrigger)
        hideTrigger = nullptr;
}

float RecruitImpostor::think() {
    float dt = game.timer.stepLength();
    tracker.current = body.getPosition();
    if (walking) {
        agent->move(dt);
        switch (agent->getState()) {
        case PathFindingAgent::Failed:
            // There is no retry: trigger is null during a walk, so the branch that starts one
            // stays closed.
            walking = false;
            break;
        case PathFindingAgent::Idle: {
            // Idle during a walk counts as arrival. The second move below begins the next leg
            // within this same step.
            pathMark = pathMark ? pathMark->getNext() : nullptr;
            if (pathMark) {
                agent->setGoal(pathMark->getBody()->getPosition());
                agent->move(dt);
            } else {
                walking = false;
            }
            break;
        }
        default:
            break;
        }
    } else if (pathMark && trigger && game.evaluator->eval(trigger)) {
        trigger = nullptr; // starts the walk only once
        walkTo(pathMark);
    }
    hidden = hideTrigger && game.evaluator->eval(hideTrigger);
    // previous still holds the position from the start of the preceding think. A figure shifted
    // from x 10 to 13 with an external offset of 3 therefore does not count as moving.
    Vector2 expected = tracker.previous + tracker.externalOffset;
    Vector2 p = body.getPosition();
    moved = p.x != expected.x || p.y != expected.y;
    if (moved) {
        Vector2 d = p - tracker.previous;
        // Angle 0 points towards negative y; d = (1, 0) gives about 1.57, a quarter turn.
        facing = std::atan2(d.x, -d.y);
    }
    tracker.previous = tracker.current;
    tracker.externalOffset = Vector2();
    return 0;
}

void RecruitImpostor::say(std::string_view text, float seconds) { speech.say(text, game.timer.time, seconds); }

void RecruitImpostor::stopSaying() { speech.stop(); }

void RecruitImpostor::lookAt(Vector2 p) {
    Vector2 v = p - body.getPosition();
    // A point at the figure's own position gives no direction, so the old facing stays.
    if (v.x != 0 || v.y != 0)
        facing = std::atan2(v.x, -v.y);
}

void RecruitImpostor::render() {
    if (hidden)
        return;
    // Unlike a soldier's, this bubble shows on every screen.
    speech.render(game.view, body.getPosition(), game.timer.time);
    Animation const& animation = renderer.pickPlayerAnimation(false, false, moved);
    Renderer::Recruit figure;
    figure.position = body.getPosition();
    figure.moving = moved;
    figure.angle = facing;
    float rate = animation.tracks.empty() ? 0.0f : float(animation.tracks[0].frameRate);
    // With time 2, phase 0.5 and rate 10 this is frame 25; the random phase keeps figures from
    // stepping in unison.
    figure.frame = (game.timer.time + phase) * rate;
    renderer.renderRecruit(game.view, figure);
}
