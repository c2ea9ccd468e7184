/*
 * Drives a sheep as a state machine stepped by think(). The constructor only stores mark ids;
 * link() turns them into pointers and starts the walk along the path. Each step checks for danger,
 * may make a sound, then moves through the current agent: a sliding one for the path and for
 * flight, a searching one for the way to the pen. The tracker carries positions from step to step,
 * by which think() notices a stuck sheep and render() picks the animation and facing. Death takes
 * two steps, die() first and removal on the next.
 */
#include "game/sheep/Sheep.h"

#include "game/render/DrawLayer.h"
#include <cmath>

#include "Common/Random.h"
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/effects/DebrisType.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentSliding.h"
#include "game/world/PathFindingAgentSmart.h"
#include "game/world/WaterCheck.h"

namespace {

constexpr float dangerRadius = 65;
constexpr float dangerCheckInterval = 0.2f;
constexpr float calmDownTime = 5.0f;
constexpr float fleeGoalRenewal = 0.6f;
constexpr float penReach = 200;
constexpr float fleeSpeed = 50;
constexpr float toPenSpeed = 40;
constexpr float pathSpeed = 20;

}

Sheep::Sheep(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Creature, std::make_unique<MotionModelLinear>(object.position, 0.0f)),
      energy(1.0f, 0.0f),
      blockingCheck(&game.map),
      pathMarkId(object.getInt(LevelData::PropertyKey::PathMark, 0)),
      penMarkId(object.getInt(LevelData::PropertyKey::PenMark, 0)),
      ignoreDanger(object.getBool(LevelData::PropertyKey::IgnoreDanger, false)) {
    // A phase of its own keeps sheep from walking in step with one another.
    animationPhase = randomFraction();
    // Gives 3 or 4 pieces, settled here and used in die().
    debrisCount = 3 + (Random::xorshift128() & 1);
    std::span<Box const> boxes = variantBoxes(object.variant);
    if (boxes.empty())
        body.addBox(37, 36);
    else
        for (Box const& box : boxes)
            body.addBox(box);
    // Sheep keep out of all water.
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::LaserTurret, BodyMaterial::Vehicle,
                           BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer, BodyMaterial::Border,
                           BodyMaterial::ShallowWater, BodyMaterial::DeepWater})
        blockingCheck.addBlockingMaterial(m);
    useSlidingAgent();
    // The tracker and the agent are given the address of body, so the sheep must stay where it was
    // built. Equal positions make it start out standing.
    tracker.body = &body;
    tracker.previous = body.getPosition();
    tracker.current = body.getPosition();
}

void Sheep::place() { game.map.add(&body); }

void Sheep::useSlidingAgent() {
    agent = std::make_unique<PathFindingAgentSliding>(&body, &blockingCheck);
    agent->stop();
}

void Sheep::link(ActorIdMap const& byId) {
    state = SheepState::Idle;
    pathMark = asMark(findLinked(byId, pathMarkId));
    penMark = asMark(findLinked(byId, penMarkId));
    if (pathMark) {
        state = SheepState::FollowPath;
        agent->setGoal(pathMark->getPosition());
    }
}

void Sheep::park() {
    if (!penMark)
        return;
    // Replaces the sliding agent, whose goal goes with it. ToPen is not among the states that
    // check for danger, so nothing scares the sheep off this walk.
    agent = std::make_unique<PathFindingAgentSmart>(&body, &game.map, &blockingCheck);
    agent->setGoal(penMark->getPosition());
    state = SheepState::ToPen;
}

float Sheep::think() {
    float const t = game.timer.time;
    float const dt = game.timer.stepLength();
    tracker.current = body.getPosition();

    if (!energy.isAlive()) {
        // die() ran on an earlier step, so the actor can leave now. In between it stays listed,
        // but has no body on the map and draws nothing.
        if (state == SheepState::Dead)
            game.removeActor(this);
        else
            die();
    } else {
        // Runs before the switch, so a sheep that takes fright already flees in this step.
        if (!ignoreDanger && (lastDangerCheck == 0 || t > lastDangerCheck + dangerCheckInterval) &&
            (state == SheepState::FollowPath || state == SheepState::Fleeing || state == SheepState::Idle))
            checkDanger(t);
        playRandomSound();

        MotionModel& motion = body.getMotion();
        switch (state) {
        case SheepState::Fleeing: {
            motion.setSpeed(fleeSpeed);
            agent->move(dt);
            uint32_t const s = agent->getState();
            Vector2 const p = body.getPosition();
            // tracker.previous still holds the position from the start of the step before, so a
            // sheep that moved in that step and is blocked in this one does not count as stuck
            // yet.
            bool const stuck = p.x == tracker.previous.x && p.y == tracker.previous.y;
            if ((s == PathFindingAgent::Idle || s == PathFindingAgent::Failed || stuck) &&
                t > lastFleeGoalTime + fleeGoalRenewal) {
                // Uses the direction of the latest danger check. A changed direction takes effect
                // only here, once the agent has finished, failed or got stuck, and at most once in
                // 0.6 seconds.
                agent->setGoal(p + fleeDirection);
                lastFleeGoalTime = t;
                agent->move(dt);
            }
            break;
        }
        case SheepState::ToPen: {
            motion.setSpeed(toPenSpeed);
            agent->move(dt);
            uint32_t const s = agent->getState();
            if (s == PathFindingAgent::Failed) {
                // With no way to the pen the sheep goes back to sliding and idles, where danger
                // can drive it again.
                useSlidingAgent();
                state = SheepState::Idle;
            } else if (s == PathFindingAgent::Idle) {
                state = SheepState::Penned;
            }
            break;
        }
        case SheepState::FollowPath:
            motion.setSpeed(pathSpeed);
            agent->move(dt);
            if (agent->getState() == PathFindingAgent::Idle) {
                pathMark = pathMark ? pathMark->getNext() : nullptr;
                if (!pathMark) {
                    state = SheepState::Idle;
                } else {
                    agent->setGoal(pathMark->getPosition());
                    // A second move in the same step keeps the sheep from pausing at each mark.
                    agent->move(dt);
                }
            }
            break;
        case SheepState::Penned:
        case SheepState::Idle:
        case SheepState::Dead:
            break;
        }
    }

    tracker.previous = tracker.current;
    tracker.externalOffset = {0, 0};
    return 0;
}

void Sheep::checkDanger(float time) {
    Vector2 const p = body.getPosition();
    bool const fleeing = state == SheepState::Fleeing;
    Vector2 direction;
    bool danger = false;
    for (Body* b : game.map.getInRadius(p, dangerRadius)) {
        if (!b->owner || b->owner == this)
            continue;
        ActorKind const k = b->owner->kind();
        bool const scary = k == ActorKind::Alien || k == ActorKind::Brain || k == ActorKind::Robot ||
                           k == ActorKind::Explosion || k == ActorKind::Projectile;
        // Once it runs, the squad and its vehicles and grenades drive it on.
        bool const driving = fleeing && (k == ActorKind::Recruit || k == ActorKind::Vehicle || k == ActorKind::Grenade);
        if (scary || driving) {
            danger = true;
            // Sums the vectors away from all threats. For a sheep at (100, 100) with threats at
            // (70, 100) and (100, 80) this gives (30, 20), so the flight goal is (130, 120).
            direction = direction + (p - b->getPosition());
        }
    }

    if (!danger) {
        if (fleeing && time > lastDangerTime + calmDownTime) {
            // The path resumes only if the straight line to the mark is clear. Otherwise the sheep
            // idles but keeps its mark, so a later flight can still end back on the path.
            if (pathMark && !blockingCheck.isLineBlocked(p, pathMark->getPosition())) {
                state = SheepState::FollowPath;
                agent->setGoal(pathMark->getPosition());
            } else {
                state = SheepState::Idle;
            }
        }
    } else {
        lastDangerTime = time;
        fleeDirection = direction;
        if (!fleeing) {
            playBaah();
            state = SheepState::Fleeing;
            useSlidingAgent();
            agent->setGoal(p + fleeDirection);
        }
        // Must follow the switch to Fleeing, because park() replaces both the agent and the state
        // set there. A sheep first scared within 200 units of its pen heads straight for it.
        if (penMark && GameGeometry::WithinRange(p, penMark->getPosition(), penReach))
            park();
    }
    lastDangerCheck = time;
}

void Sheep::die() {
    baahHandle.stop();
    bellHandle.stop();
    Vector2 const p = body.getPosition();
    // Energy of exactly -1 still gives the low sound; anything below gives the big one.
    PlaySound(energy.getValue() >= -1 ? Sounds::GibsLow() : Sounds::GibBig(), p, 1.0f);
    if (WaterCheck::inRadius(game.map, p, 20) == WaterClass::Dry)
        game.addActor(std::make_unique<BloodStain>(game, p, Variants::RedStain3));
    spawnDebris(game, DebrisSheepGibs, int(debrisCount), p);
    tracker.current = p;
    // Off the map, the body is no longer found by searches such as the one in checkDanger().
    game.map.remove(&body);
    state = SheepState::Dead;
}

void Sheep::playBaah() {
    if (!baahHandle.playing())
        baahHandle = StartSound(Sounds::Sheep(), false, body.getPosition(), 1.0f);
}

void Sheep::playBell() {
    if (!bellHandle.playing())
        bellHandle = StartSound(Sounds::SheepBell(), false, body.getPosition(), 1.0f);
}

void Sheep::playRandomSound() {
    // Each sound has a chance of one in a thousand per step. A penned sheep fails the second test
    // and goes on to the next draw, so it can bleat but its bell stays silent.
    if (Random::xorshift128() % 1000 == 3 && state != SheepState::Penned) {
        playBell();
        return;
    }
    if (Random::xorshift128() % 1000 == 3)
        playBaah();
}

void Sheep::render() {
    if (state == SheepState::Dead)
        return;
    Vector2 const p = body.getPosition();
    // think() clears externalOffset, so it holds what was added since. A sheep displaced by just
    // that amount counts as standing.
    Vector2 const seen = tracker.previous + tracker.externalOffset;
    bool const moving = seen.x != p.x || seen.y != p.y;
    // The angle grows clockwise from up the screen, where y is negative: a step of (0, -1) gives 0
    // and (1, 0) gives a quarter turn.
    Vector2 const d = p - tracker.previous;
    // A standing sheep faces up the screen.
    float const angle = d.x == 0 && d.y == 0 ? 0.0f : std::atan2(d.x, -d.y);
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[2], 1.0f, 1.0f, DrawLayer::Shadows);
    Animation const& animation = moving ? Animations::sheepWalk : Animations::sheepStand;
    float const rate = animation.tracks.empty() ? 0.0f : float(animation.tracks[0].frameRate);
    renderer.drawAnimatedSprite(game.view, p, animation, angle, (game.timer.time + animationPhase) * rate,
                                DrawLayer::Actors, 1.0f);
}

void Sheep::actorRemoved(Actor* removed) {
    // Drops pointers that would otherwise dangle. The agent keeps the goal it was given, so a
    // sheep on its path walks on to that spot and then idles.
    if (removed == pathMark)
        pathMark = nullptr;
    if (removed == penMark)
        penMark = nullptr;
}
