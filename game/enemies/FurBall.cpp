/*
 * Drives the ball as a small state machine, stepped by think(). Patrolling follows the marks, a
 * sighting from any state but Attacking starts a charge, and a charge that runs out or loses its
 * target turns into Coasting. The agent steers the body through a sliding goal, which has to be
 * ticked each step. Crushing and the turning of the tufts are not tied to a state: both follow
 * from how far the body is from previousPosition, which is therefore updated last.
 */
#include "game/enemies/FurBall.h"

#include "Common/Random.h"
#include "game/enemies/GoalSwitchSliding.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/TargetFilterEnemyVisible.h"
#include "game/weapons/Targetting.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/MotionModelAccelerating.h"
#include "game/world/PathFindingAgentSliding.h"

#include <cmath>

namespace {

constexpr float PatrolSpeed = 70.0f;
constexpr float ChargeSpeed = 120.0f;
constexpr float Acceleration = 1.8f;
constexpr float FurBallArmour = 0.7f;
constexpr float SightRange = 800.0f;
constexpr float ChargeTime = 3.0f;

bool isCrushed(ActorKind k) {
    return k == ActorKind::Recruit || k == ActorKind::Vehicle || k == ActorKind::Alien || k == ActorKind::Brain ||
           k == ActorKind::Sheep;
}

// The motion model takes ownership of the goal switch, which keeps a pointer to the game's timer.
std::unique_ptr<MotionModelAccelerating> makeMotion(Game& game, Vector2 position) {
    return std::make_unique<MotionModelAccelerating>(position, PatrolSpeed, Acceleration,
                                                     std::make_unique<GoalSwitchSliding>(&game.timer));
}

} // namespace

FurBall::FurBall(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Creature, makeMotion(game, object.position)),
      energy(1.0f, FurBallArmour),
      moveCheck(&game.map),
      previousPosition(body.getPosition()),
      position(body.getPosition()) {
    // These downcasts hold because makeMotion() builds exactly these two types; changing the types
    // there means changing them here.
    motion = static_cast<MotionModelAccelerating*>(&body.getMotion());
    goalSwitch = static_cast<GoalSwitchSliding*>(&motion->getGoalSwitch());
    body.addBox(-70, -80, 140, 160);
    motion->setPosition(object.position);
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::LaserTurret, BodyMaterial::Vehicle,
                           BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer, BodyMaterial::Border}) {
        moveCheck.addBlockingMaterial(m);
    }
    targetFilter = std::make_unique<TargetFilterEnemyVisible>(&body, &moveCheck);
    agent = std::make_unique<PathFindingAgentSliding>(&body, &moveCheck);
    agent->stop();
    // Each tuft is a random direction stretched to length Radius: (0.3, 0, 0.4) has length 0.5 and
    // becomes (9, 0, 12). The length test only avoids a division by zero.
    for (int i = 0; i < 10; ++i) {
        float const x = randomFraction() - 0.5f;
        float const y = randomFraction() - 0.5f;
        float const z = randomFraction() - 0.5f;
        float length = std::sqrt(x * x + y * y + z * z);
        if (length == 0) {
            length = 1;
        }
        tufts.push_back({x * Radius / length, y * Radius / length, z * Radius / length});
    }
    pathMarkId = object.getInt(LevelData::PropertyKey::PathMark, 0);
}

// Defined here because the header only declares the types held by its unique_ptr members, and
// deleting them needs the full types.
FurBall::~FurBall() = default;

void FurBall::place() { game.map.add(&body); }

void FurBall::setState(FurBallState s) {
    // Setting the current state again does not restart stateTime, so it marks when the state was
    // entered.
    if (s != state) {
        state = s;
        stateTime = game.timer.time;
    }
}

void FurBall::setPathMark(Mark* mark) {
    pathMark = mark;
    if (mark) {
        agent->setGoal(mark->getPosition());
        setState(FurBallState::Patrolling);
    } else {
        setState(FurBallState::Idle);
    }
}

void FurBall::link(ActorIdMap const& byId) {
    pathMark = nullptr;
    // When the id leads to no mark, the state is left as it was.
    if (Mark* mark = asMark(findLinked(byId, pathMarkId))) {
        setPathMark(mark);
    }
}

float FurBall::think() {
    float const t = game.timer.time;
    position = body.getPosition();
    goalSwitch->tick();
    if (!energy.isAlive()) {
        rollingSound.stop();
        die();
        // Nothing may follow die() in this step, as it has taken the ball out of the map and the
        // game.
        return 0;
    }
    const Vector2 p = body.getPosition();
    if (GameGeometry::Distance(p, previousPosition) > 1.0f) {
        // The test keeps one sound running instead of starting another on each step of a roll.
        if (!rollingSound.playing()) {
            rollingSound = StartSound(Sounds::FurBallRolling(), true, p, 1.0f);
        }
    } else {
        rollingSound.stop();
    }
    MoveSound(rollingSound, p, 1.0f);

    switch (state) {
    case FurBallState::Idle:
        if (!findEnemy()) {
            move();
        }
        break;
    case FurBallState::Patrolling:
        if (!findEnemy()) {
            followPath();
        }
        break;
    case FurBallState::Coasting:
        // The result is not needed: after a sighting move() already heads for the enemy, otherwise
        // it rolls on toward the old goal. The speed limit set by the charge stays in force.
        findEnemy();
        move();
        break;
    case FurBallState::Attacking:
        // Counted from the start of the charge, however often attack() renews the goal: a charge
        // begun at 10 s gives way to Coasting on the first step after 13 s.
        if (t - stateTime > ChargeTime) {
            setState(FurBallState::Coasting);
        } else {
            attack();
        }
        break;
    }
    squash();
    rotate(body.getPosition() - previousPosition);
    // Takes the position read at the start of this step, not the one after the move.
    previousPosition = position;
    return 0;
}

void FurBall::move() {
    agent->move(game.timer.stepLength());
    if (agent->getState() == PathFindingAgent::Failed) {
        if (state == FurBallState::Patrolling) {
            setState(FurBallState::Idle);
        } else if (state == FurBallState::Attacking) {
            setState(FurBallState::Coasting);
        }
    }
}

void FurBall::followPath() {
    // A charge may have left the higher limit behind.
    motion->setMaxSpeed(PatrolSpeed);
    move();
    // Idle is the agent's state on arrival. If move() has just failed, this also returns, leaving
    // the ball in the Idle state that move() chose.
    if (agent->getState() != PathFindingAgent::Idle) {
        return;
    }
    if (pathMark) {
        pathMark = pathMark->getNext();
        if (pathMark) {
            agent->setGoal(pathMark->getPosition());
            return;
        }
    }
    setState(FurBallState::Idle);
}

bool FurBall::findEnemy() {
    // Overwrites target even when nothing is found, so an old target is forgotten here.
    target = Targetting::findNearestTarget(game, body.getPosition(), SightRange, *targetFilter);
    if (!target) {
        return false;
    }
    agent->setGoal(target->getBody()->getPosition());
    setState(FurBallState::Attacking);
    return true;
}

void FurBall::attack() {
    motion->setMaxSpeed(ChargeSpeed);
    move();
    if (agent->getState() != PathFindingAgent::Idle) {
        return;
    }
    // Reached only once the agent has arrived, so the ball rolls to where the target was seen and
    // does not track it on the way. The target may be null by now, because actorRemoved() clears
    // it.
    if (target && target->getEnergy() && target->getEnergy()->isAlive() &&
        !moveCheck.isLineBlocked(body.getPosition(), target->getBody()->getPosition())) {
        agent->setGoal(target->getBody()->getPosition());
    } else {
        setState(FurBallState::Coasting);
    }
}

void FurBall::squash() {
    const Vector2 p = body.getPosition();
    // A resting ball harms nothing. While it moves, the damage is dealt again on every step to
    // whatever is still in the radius.
    if (!(GameGeometry::Distance(p, previousPosition) > 0.2f)) {
        return;
    }
    for (Body* b : game.map.getInRadius(p, CrushRadius)) {
        Actor* owner = b->owner;
        if (!owner || owner == this || !isCrushed(owner->kind())) {
            continue;
        }
        if (Energy* e = owner->getEnergy()) {
            e->damage(CrushDamage);
        }
    }
}

// Turns the tufts as a ball rolling without slip, so 15 units of travel make one radian. For d =
// (3, 0) the axis is (0, 1) and theta 0.2: a tuft on top at (0, 0, 15) goes to about (2.98, 0,
// 14.70), forward and down. The rotation keeps each tuft at distance Radius.
void FurBall::rotate(Vector2 d) {
    if (d.x == 0 && d.y == 0) {
        return;
    }
    float const length = std::sqrt(d.lengthSquared());
    float const theta = length / Radius;
    float const kx = -d.y / length;
    float const ky = d.x / length;
    float const c = std::cos(theta);
    float const s = std::sin(theta);
    for (Tuft& p : tufts) {
        // Rodrigues' rotation about the horizontal axis k = (kx, ky, 0).
        float const crossX = ky * p.z;
        float const crossY = -kx * p.z;
        float const crossZ = kx * p.y - ky * p.x;
        float const kDotP = kx * p.x + ky * p.y;
        const Tuft r{p.x * c + crossX * s + kx * kDotP * (1 - c), p.y * c + crossY * s + ky * kDotP * (1 - c),
                     p.z * c + crossZ * s};
        p = r;
    }
}

void FurBall::die() {
    Explosion::setOff(game, body.getPosition(), ExplosionTypeFurBall());
    game.map.remove(&body);
    game.removeActor(this);
}

// Drops the pointers before they can dangle. The agent's goal is a position, so the ball still
// finishes the roll it is on.
void FurBall::actorRemoved(Actor* removed) {
    if (removed == target) {
        target = nullptr;
    }
    if (removed == pathMark) {
        pathMark = nullptr;
    }
}

void FurBall::render() {
    const Vector2 p = body.getPosition();
    // Tufts nearer the viewer (higher z) are larger, later frames on higher layers.
    for (Tuft const& tuft : tufts) {
        // Frames run from 0 for the lower half to 3 at the top: z = 5 gives 1 and z = 15 gives 3.
        // The scale stays within 0.875 to 1.125 and the layer within 0 to 30.
        int const frame = tuft.z > 0 ? int(std::lround(tuft.z / Radius * 3)) : 0;
        renderer.drawFurBallTuft(game.view, p + Vector2(tuft.x - Radius, tuft.y - Radius), frame, 1 + tuft.z / 120,
                                 int(std::lround(tuft.z + Radius)));
    }
}
