/*
 * Runs a vehicle as a state machine: recruits board it while it is parked, it drives once no
 * follower is left outside, and it lets them out one by one before it is parked again. Player
 * commands only store an input direction, which think turns into heading, speed and a goal for the
 * path agent. Passengers are hidden and carried along, and control passes from the first to board
 * to the vehicle and back to the first to leave. Deep water overrides the states: it empties the
 * vehicle and then removes it. Render also keeps the engine sound going.
 */
#include "game/vehicles/Vehicle.h"

#include "game/data/VariantTable.h"
#include "game/effects/FXList.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/GoalSwitchFixed.h"
#include "game/vehicles/Raft.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/MotionModelAccelerating.h"
#include "game/world/PathFindingAgentDirect.h"

#include <algorithm>
#include <cmath>

namespace {

// Sine and cosine of 45 degrees.
constexpr float Sqrt1_2 = 0.70710677f;

// Heading 0 points up the screen and grows clockwise, so half pi gives (1, 0), to the right.
Vector2 facing(float h) { return {std::sin(h), -std::cos(h)}; }

float length(Vector2 v) { return std::sqrt(v.lengthSquared()); }

template <class T>
void eraseFirst(std::vector<T*>& list, Actor* a) {
    auto it = std::find_if(list.begin(), list.end(), [a](T* x) { return static_cast<Actor*>(x) == a; });
    if (it != list.end())
        list.erase(it);
}

}

// Creatures, robots and recruits are missing from the first list of blocking materials; move adds
// or removes them according to speed.
Vehicle::Vehicle(Game& game, LevelData::Object const& object, VehicleParameters parameters, Animation const* animation,
                 ExplosionType explosionType, bool isTank)
    : game(game),
      body(this, BodyMaterial::Vehicle,
           std::make_unique<MotionModelAccelerating>(object.position, parameters.maxSpeed, parameters.acceleration,
                                                     std::make_unique<GoalSwitchFixed>(3.0f))),
      energy(parameters.energy, 0),
      blockingCheck(&game.map),
      parameters(parameters),
      animation(animation),
      explosionType(explosionType),
      isTank(isTank),
      flatBattery(object.getBool(LevelData::PropertyKey::FlatBattery, false)) {
    for (BodyMaterial m : {BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Building,
                           BodyMaterial::LaserTurret, BodyMaterial::Saucer, BodyMaterial::Border})
        blockingCheck.addBlockingMaterial(m);
    body.setPosition(object.position);
    for (Box const& b : variantBoxes(object.variant))
        body.addBox(b);
    tracker.body = &body;
    tracker.previous = object.position;
    tracker.current = object.position;
    agent = std::make_unique<PathFindingAgentDirect>(&body, &blockingCheck);
    agent->stop();
    agent->setGoal(body.getPosition());
}

Vehicle::Vehicle(Game& game, LevelData::Object const& object)
    : Vehicle(game, object, CarParameters,
              object.variant == Variants::OrangeCar ? &Animations::car01 : &Animations::car02, ExplosionTypeCar(),
              false) {
    engineStartSounds = Sounds::CarEngineStart();
    engineLoopSounds = Sounds::CarEngineLoop();
    engineStopSounds = Sounds::CarEngineStop();
}

void Vehicle::place() { game.map.add(&body); }

// The water state comes first because the raft registration and the choice of state depend on it.
// The tracker is closed last, since move and leaveVehicle compare the body's position with its
// previous one.
float Vehicle::think() {
    tracker.current = body.getPosition();
    float t = game.timer.time;
    float dt = game.timer.stepLength();

    waterState.update(game.map, body.getPosition(), t);
    updateRaft();

    bool exiting = false;
    if (waterState.inDeepWater) {
        exiting = true;
        if (state != VehicleState::Exiting) {
            state = VehicleState::Exiting;
            game.fx->bubbles(t, body.getPosition(), 30);
            // Setting the time on entry gives the first passenger a full exit interval before he
            // gets out of the sinking vehicle.
            lastExitTime = t;
        }
    } else {
        switch (state) {
        case VehicleState::Parked:
        case VehicleState::Boarding:
            pickUpPassengers(t);
            break;
        case VehicleState::Driving:
            move(t, dt);
            break;
        case VehicleState::LowBattery:
            // The failing start sound serves as the timer: when it ends, everyone gets out again.
            if (!engineStartHandle.playing())
                state = VehicleState::Exiting;
            break;
        case VehicleState::Exiting:
            exiting = true;
            break;
        }
    }

    if (exiting) {
        exitPassengers(t);
        // An empty vehicle in deep water is removed in this same think. On land it becomes parked
        // and can be boarded again.
        if (passengers.empty()) {
            if (waterState.inDeepWater) {
                game.fx->bubbles(t, body.getPosition(), 30);
                game.map.remove(&body);
                game.removeActor(this);
                return 0;
            }
            state = VehicleState::Parked;
        }
    }

    if (!energy.isBelowZero()) {
        runOver();
        tracker.previous = tracker.current;
        tracker.externalOffset = {};
    } else {
        explode();
    }
    return 0;
}

// Keeps the raft's passenger list in step with where the vehicle stands, leaving the old raft
// before joining a new one. If the water state reports a raft but names none, the registration
// stays as it is.
void Vehicle::updateRaft() {
    if (waterState.onRaft && waterState.raft) {
        Actor* a = waterState.raft;
        auto* under = a->kind() == ActorKind::Raft ? static_cast<Raft*>(a) : nullptr;
        if (under != raft) {
            if (raft)
                raft->removePassenger(this);
            raft = under;
            if (raft)
                raft->addPassenger(this);
        }
    } else if (!waterState.onRaft && raft) {
        raft->removePassenger(this);
        raft = nullptr;
    }
}

bool Vehicle::inEnterRange(Recruit& r) const {
    Vector2 p = body.getPosition();
    Vector2 at = r.getBody()->getPosition();
    for (Box const& b : r.getBody()->boxes) {
        // A recruit's boxes are relative to his position, so they are shifted to the map first;
        // one box touching the circle is enough.
        Box placed{b.x + at.x, b.y + at.y, b.w, b.h};
        if (GameGeometry::CircleIntersectingBox(p.x, p.y, parameters.enterRadius, placed))
            return true;
    }
    return false;
}

// A recruit without a leader boards on request, and followers come after him by themselves. With
// the team order A, leader, B and all in range, A is passed over because his leader is still
// outside, then the leader and B get in. A keeps the state at Boarding and enters at the next
// think, after which the vehicle can drive.
void Vehicle::pickUpPassengers(float t) {
    if (waterState.inDeepWater)
        return;
    auto isPassenger = [this](Recruit* r) {
        return std::find(passengers.begin(), passengers.end(), r) != passengers.end();
    };
    std::vector<Recruit*> candidates;
    for (Recruit* r : game.teamList->recruits)
        if (!isPassenger(r) && !r->isHidden())
            candidates.push_back(r);

    // Whoever has just got out must leave the enter range once before he may board again;
    // otherwise followers would climb straight back in.
    std::erase_if(recentlyExited, [this](Recruit* r) { return !inEnterRange(*r); });

    for (Recruit* r : candidates) {
        if (std::find(recentlyExited.begin(), recentlyExited.end(), r) != recentlyExited.end() || !inEnterRange(*r))
            continue;
        if (game.playerController->getPlayer() == r && !game.vehicleHintShown) {
            game.vehicleHintShown = 1;
            game.showHint("Press E to get in or out.", 4.0f);
        }
        if (!r->getLeader()) {
            if (r->wantsToBoard(t)) {
                r->useBoardingRequest();
                passengerEnter(*r);
            }
        } else if (isPassenger(r->getLeader())) {
            passengerEnter(*r);
        }
    }

    if (passengers.empty())
        return;
    bool waiting = false;
    // Range does not matter here: a follower far away also holds the vehicle until he has come.
    for (Recruit* r : candidates)
        if (!isPassenger(r) && r->getLeader() && isPassenger(r->getLeader()))
            waiting = true;
    if (waiting) {
        state = VehicleState::Boarding;
    } else if (flatBattery) {
        state = VehicleState::LowBattery;
        engineStartHandle = StartSound(Sounds::CarLowBattery(), false, body.getPosition(), 1.0f);
    } else {
        state = VehicleState::Driving;
    }
}

// The first to enter hands control to the vehicle, and halt clears any input left from an earlier
// ride.
void Vehicle::passengerEnter(Recruit& r) {
    if (passengers.empty()) {
        game.playerController->setPlayer(this);
        halt();
    }
    // This comes before the engine check, so the passenger who brings the battery also starts the
    // engine.
    if (flatBattery && r.isCarrying(Variants::CarBattery)) {
        r.drop(Variants::CarBattery, false);
        flatBattery = 0;
    }
    r.hide();
    passengers.push_back(&r);
    PlaySound(Sounds::CarDoorShut(), body.getPosition(), 1.0f);
    if (!flatBattery && !engineStarted) {
        engineStartHandle = StartSound(engineStartSounds, false, body.getPosition(), 1.0f);
        engineStarted = 1;
    }
}

void Vehicle::exitPassengers(float t) {
    if (t - lastExitTime > parameters.exitInterval && !passengers.empty())
        passengerExit(t);
}

// The longest aboard leaves first. If no free spot is found he stays, and because the exit time is
// unchanged the next think tries again.
void Vehicle::passengerExit(float t) {
    Recruit* r = passengers.front();
    Vector2 p = body.getPosition();
    FreeSpot spot = findFreeSpot(*r->getBody(), *r->getBlockingCheck(), p, parameters.exitSearchDistance);
    if (!spot.found)
        return;
    passengers.erase(passengers.begin());
    float n = float(passengers.size());
    Vector2 d = spot.direction;
    // The exit direction turned by 45 degrees: (1, 0) becomes about (0.71, 0.71). The walking
    // goals line up along it by the number still aboard, so for three passengers n is 2, 1 and 0
    // and no two share a goal.
    Vector2 turned{Sqrt1_2 * (d.x - d.y), Sqrt1_2 * (d.x + d.y)};
    Vector2 goal = p + d * parameters.exitWalkDistance + turned * (n * parameters.exitSpacing - 1);
    r->show();
    r->setAiState(Recruit::AiState::Move);
    r->getBody()->setPosition(spot.position);
    r->goTo(goal);
    // True only for the first one out, because control is then no longer with the vehicle.
    if (isControlled())
        game.playerController->setPlayer(r);
    recentlyExited.push_back(r);
    lastExitTime = t;
}

// Only the direction to the point is kept, not the point itself, so the vehicle drives on past it
// until the input changes. A point at its own position means no input.
void Vehicle::goTo(Vector2 p) {
    Vector2 d = p - body.getPosition();
    float l = length(d);
    input = l > 0 ? d / l : Vector2{};
}

void Vehicle::coast() { input = {}; }

// A request made while still rolling only halts the vehicle; the player has to ask again once it
// stands.
void Vehicle::leaveVehicle() {
    if (!isControlled())
        return;
    halt();
    if (state != VehicleState::Boarding && state != VehicleState::Driving)
        return;
    if (GameGeometry::Distance(body.getPosition(), tracker.previous) >= parameters.stillDistance)
        return;
    state = VehicleState::Exiting;
    // Zero lies far enough back that the first passenger need not wait for the interval, once the
    // game has run that long.
    lastExitTime = 0;
    engineStartHandle.stop();
    engineLoopHandle.stop();
    PlaySound(engineStopSounds, body.getPosition(), 1.0f);
    PlaySound(Sounds::CarDoorShut(), body.getPosition(), 1.0f);
}

bool Vehicle::onClick() {
    if (state != VehicleState::Boarding && state != VehicleState::Driving)
        return false;
    if (isControlled())
        leaveVehicle();
    else
        game.playerController->setPlayer(this);
    return true;
}

bool Vehicle::isControlled() const { return game.playerController->getPlayer() == this; }

// The item goes to the first passenger who accepts it, in boarding order.
bool Vehicle::carry(Pickup* item) {
    if (!isControlled())
        return false;
    for (Recruit* r : passengers)
        if (r->carry(item))
            return true;
    return false;
}

float Vehicle::getOpacity() const {
    if (waterState.inDeepWater)
        return 0.3f;
    if (waterState.inShallowWater)
        return 0.7f;
    return 1.0f;
}

// Stops at once, unlike coast, which lets move slow the vehicle down. The maximum speed is
// restored because braking and coasting lower it step by step.
void Vehicle::halt() {
    input = {};
    direction = 1;
    reversePending = 0;
    speed = 0;
    body.getMotion().setMaxSpeed(parameters.maxSpeed);
    agent->setGoal(body.getPosition());
}

void Vehicle::steer(float dt) {
    if (input.x == 0 && input.y == 0)
        return;
    // Input more than 135 degrees away from the heading means reverse. With the heading up, input
    // straight down gives a dot product of -1, while input to the side gives 0 and stays forward.
    int s = input.dot(facing(heading)) < -Sqrt1_2 ? -1 : 1;
    if (s != direction) {
        // Above a speed of 25 the old direction is kept without turning, and move brakes until the
        // change is allowed.
        reversePending = speed > 25;
        if (reversePending)
            return;
    } else {
        reversePending = 0;
    }
    direction = s;
    Vector2 d = facing(heading) * float(s);
    // The signed angle from the direction of travel to the input, positive clockwise. In reverse
    // the rear is turned toward the input.
    float a = std::atan2(d.x * input.y - d.y * input.x, d.x * input.x + d.y * input.y);
    // With a turn scale the rate grows with speed, so a standing vehicle cannot turn on the spot:
    // at speed 40 and scale 10 it is 1 radian per second, unless the maximum is lower.
    float rate = parameters.turnSpeedScale > 0
                     ? std::min(speed / (4 * parameters.turnSpeedScale), parameters.maxTurnRate)
                     : parameters.maxTurnRate;
    heading += std::clamp(a, -rate * dt, rate * dt);
}

void Vehicle::move(float t, float dt) {
    steer(dt);
    MotionModel& motion = body.getMotion();
    bool halted = false;
    if (input.x != 0 || input.y != 0) {
        // Braking for a change of direction takes off twice the maximum speed per second.
        if (reversePending)
            motion.setMaxSpeed(std::max(0.0f, motion.getSpeed() - 2 * parameters.maxSpeed * dt));
        else
            motion.setMaxSpeed(parameters.maxSpeed * (direction == -1 ? parameters.reverseFactor : 1.0f));
    } else {
        // Without input, full speed runs out in 1.2 seconds.
        float v = motion.getSpeed() - parameters.maxSpeed * dt / 1.2f;
        motion.setMaxSpeed(std::max(v, 0.0f));
        if (v <= 0) {
            halt();
            halted = true;
        }
    }
    // The goal is set anew 300 units ahead in each step, so it is not reached while driving and a
    // turn simply swings it round. After a halt it must stay at the vehicle's own position.
    if (!halted)
        agent->setGoal(body.getPosition() + facing(heading) * float(direction) * 300.0f);
    agent->move(dt);

    // Speed still holds the value from before this move, so the crash is judged by how fast the
    // vehicle came in.
    if (agent->getState() == PathFindingAgent::Failed && speed > parameters.crashSpeed) {
        game.shake = {1, 0.2f, 300, 0.2f};
        PlaySound(Sounds::CarCrash(), body.getPosition(), 1.0f);
    }

    speed = GameGeometry::Distance(body.getPosition(), tracker.previous) / dt;

    blockingCheck.addBlockingMaterial(BodyMaterial::Recruit);
    // Fast enough, creatures and robots no longer stop the vehicle, so it can drive into them and
    // runOver can hurt them. Recruits keep blocking it.
    if (speed >= parameters.runOverSpeed) {
        blockingCheck.removeBlockingMaterial(BodyMaterial::Creature);
        blockingCheck.removeBlockingMaterial(BodyMaterial::Robot);
    } else {
        blockingCheck.addBlockingMaterial(BodyMaterial::Creature);
        blockingCheck.addBlockingMaterial(BodyMaterial::Robot);
    }

    whirlDust(t);

    // Hidden passengers would otherwise stay where they boarded.
    for (Recruit* r : passengers)
        r->getBody()->setPosition(body.getPosition());
}

void Vehicle::whirlDust(float t) {
    if (speed <= parameters.dustSpeed || waterState.inWater || t <= lastDustTime + parameters.dustInterval)
        return;
    Vector2 p = tracker.previous;
    // Outside the tilemap no material is looked up and 0 is used.
    Material m = game.tilemap.inside(p) ? game.tilemap.getMaterial(p) : Material(0);
    game.fx->step(t, p, m);
    lastDustTime = t;
}

// Damage falls at each think while the victim is in the radius, so the counter counts hits: one
// who stays there for three thinks adds three.
void Vehicle::runOver() {
    if (speed <= parameters.runOverSpeed)
        return;
    for (Body* b : game.map.getInRadius(body.getPosition(), parameters.runOverRadius)) {
        Actor* owner = b->owner;
        if (!owner || owner == this)
            continue;
        switch (owner->kind()) {
        case ActorKind::Recruit:
        case ActorKind::Alien:
        case ActorKind::Brain:
        case ActorKind::FurBall:
        case ActorKind::Robot:
        case ActorKind::Sheep:
            if (Energy* e = owner->getEnergy()) {
                e->damage(parameters.runOverDamage);
                ++runOverCount;
            }
            break;
        default:
            break;
        }
    }
}

// Passengers go down with the vehicle: they are brought to the blast and shown again, and their
// energy is set below zero. The list is cleared before the vehicle is removed, so none of them
// stays tied to it.
void Vehicle::explode() {
    Vector2 p = body.getPosition();
    Explosion::blast(game, p, explosionType, 1.0f, 1.0f);
    if (state != VehicleState::Parked) {
        for (Recruit* r : passengers) {
            r->getBody()->setPosition(p);
            r->goTo(p);
            r->show();
            r->getEnergy()->setValue(-1);
        }
        passengers.clear();
    }
    game.map.remove(&body);
    game.removeActor(this);
}

void Vehicle::render() {
    Vector2 p = body.getPosition();
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[isTank ? 6 : 5], 1.0f, 1.0f, DrawLayer::Shadows);
    if (animation)
        renderer.drawAnimatedSprite(game.view, p, *animation, heading, 0, DrawLayer::Actors, getOpacity());
    updateEngineSound();
}

void Vehicle::updateEngineSound() {
    bool running =
        state == VehicleState::Boarding || state == VehicleState::Driving || state == VehicleState::LowBattery;
    if (!flatBattery && running) {
        // The loop waits until the start sound has ended and is started only if it is not running
        // yet.
        if (!engineStartHandle.playing() && !engineLoopHandle.playing())
            engineLoopHandle = StartSound(engineLoopSounds, true, body.getPosition(), 1.0f);
    } else {
        engineLoopHandle.stop();
    }
    MoveSound(engineLoopHandle, body.getPosition(), 1.0f);
}

// Releases what depends on the vehicle: its sounds, its hidden passengers, who would otherwise
// stay invisible, and its place on the raft.
void Vehicle::destroy() {
    engineStartHandle.stop();
    engineLoopHandle.stop();
    for (Recruit* r : passengers)
        r->show();
    passengers.clear();
    if (raft)
        raft->removePassenger(this);
    raft = nullptr;
}

void Vehicle::actorRemoved(Actor* a) {
    if (a == static_cast<Actor*>(raft))
        raft = nullptr;
    // The water state holds a raft pointer of its own, so it is cleared along with the flag that
    // goes with it.
    if (a == waterState.raft) {
        waterState.raft = nullptr;
        waterState.onRaft = false;
    }
    eraseFirst(passengers, a);
    eraseFirst(recentlyExited, a);
}
