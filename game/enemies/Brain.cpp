/*
 * Drives one brain through each step: think notes the position, deals with death, looks for a
 * target, refreshes the neighbour list and then acts on the current state. Idle and patrolling
 * brains that find a target attack it, an attack turns at random into a spit and then back, and
 * fallBack returns to the path or to idling. The neighbour list feeds the steering, the spit
 * chance and the voice. Target, mark and neighbours are plain pointers to other actors, so
 * actorRemoved must drop them when an actor leaves.
 */
#include "game/enemies/Brain.h"

#include "Common/Random.h"
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/squad/Recruit.h"
#include "game/weapons/ProjectileAcid.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/weapons/TargetFilter.h"
#include "game/weapons/Targetting.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/PathFindingAgent.h"
#include "game/world/WaterCheck.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float BrainEnergy = 0.85f;
constexpr float SightRange = 600.0f;
constexpr float NeighbourRadius = 40.0f;
constexpr float NeighbourSpacing = 50.0f;
constexpr float SpitChance = 0.092f;
constexpr float SpitDelay = 0.85f;
constexpr float SpitRecovery = 1.65f;
constexpr ProjectileProperties AcidSpit{0.15f, 160.0f, 400.0f, 0};

// A zero vector stays zero instead of being divided by its length, so two brains on the same spot
// exert no push on each other.
Vector2 unit(Vector2 v) {
    float const length = std::sqrt(v.lengthSquared());
    return length > 0 ? v / length : Vector2();
}

// A target without energy counts as present, and so does one at exactly 0; only a null target or
// energy below 0 is gone.
bool isGone(Actor* target) {
    if (!target) {
        return true;
    }
    Energy* e = target->getEnergy();
    return e && e->isBelowZero();
}

} // namespace

// Water does not stop a brain.
Brain::Brain(Game& game, LevelData::Object const& object)
    : Enemy(game, object, {.energy = BrainEnergy, .walks = false}) {
    // The monitor keeps a pointer to the game clock, set before the monitor is attached to the
    // energy.
    damageMonitor.source = &game.timer.time;
    energy.addMonitor(&damageMonitor);
    // Each brain draws its own speed, intervals and bob, so a swarm does not look, steer and sway
    // in step.
    maxSpeed = 200.0f + 20.0f * randomFraction();
    lookInterval = 0.2f + randomFraction() / 10.0f;
    neighbourInterval = 0.18f + randomFraction() / 10.0f;
    debrisCount = 2 + Random::xorshift128() % 4;
    bobPhase = 3.0f * randomFraction();
    bobAmplitude = 2.0f + 3.0f * randomFraction();
    bobFrequency = 1.5f + 4.0f * randomFraction();
}

// A brain steers for its mark at every think and needs no goal.
void Brain::startPath(PathFrom) { state = pathMark ? BrainState::Patrolling : BrainState::Idle; }

// The old target pointer stays set; the next look overwrites it, with null if nothing is in sight.
void Brain::fallBack() { state = pathMark ? BrainState::Patrolling : BrainState::Idle; }

float Brain::think() {
    float const t = game.timer.time;
    float const dt = game.timer.stepLength();
    // Taken before any movement and copied to previousPosition at the end, so render can measure
    // how far this step moved the body.
    position = body.getPosition();
    if (energy.isBelowZero() && state != BrainState::Dead) {
        die();
    }
    // An attacking brain does not search again: it keeps its target until that is gone. The first
    // time through only starts the timer, so the first real look comes one interval later.
    if ((state == BrainState::Idle || state == BrainState::Patrolling) && t > lastLookTime + lookInterval) {
        if (lastLookTime != 0) {
            target = Targetting::findNearestTarget(game, body.getPosition(), SightRange, *targetFilter);
            if (target) {
                state = BrainState::Attacking;
            }
        }
        lastLookTime = t;
    }
    // Unlike the look, the first search runs at once, so the steering and spit chance below have a
    // list from the first step.
    if (state != BrainState::Dead && (lastNeighbourSearch == 0 || t > lastNeighbourSearch + neighbourInterval)) {
        searchForNeighbors();
        lastNeighbourSearch = t;
    }

    // A copy, because fallBack may change the state halfway through, while the rest of the step
    // must go on using the same standoff and reach.
    const BrainState s = state;
    switch (s) {
    case BrainState::Patrolling:
    case BrainState::Attacking: {
        Vector2 goal;
        if (s == BrainState::Attacking) {
            if (!target) {
                fallBack();
                break;
            }
            goal = target->getBody()->getPosition();
            // A target that dies or swims off makes the brain fall back, but
            // the rest of this step still runs as an attack.
            if (isGone(target)) {
                fallBack();
            } else if (target->kind() == ActorKind::Recruit &&
                       static_cast<Recruit*>(target)->getWaterState().inDeepWater) {
                fallBack();
            }
        } else {
            if (!pathMark) {
                state = BrainState::Idle;
                break;
            }
            goal = pathMark->getPosition();
        }
        // Between refreshes the same steer is added to the current position, so the brain holds
        // its direction and speed for one interval even while the goal moves.
        if (!steerValid || t > lastSteerTime + neighbourInterval) {
            float const standoff = s == BrainState::Attacking ? Standoff : 0.0f;
            const Vector2 v = goal - body.getPosition();
            float const length = std::sqrt(v.lengthSquared());
            const Vector2 dir = length > 0 ? v / length : v;
            // The pull shrinks to nothing at the standoff and reverses inside it. Without
            // neighbours, a target 200 units away gives a steer of 120 towards it, and one 60
            // units away gives 20 backwards.
            steer = dir * (length - standoff) + getCombinedNeighborForce();
            steerValid = true;
            lastSteerTime = t;
        }
        const Vector2 p = body.getPosition() + steer;
        float const v = std::min(GameGeometry::Distance(p, body.getPosition()), maxSpeed);
        // A steer of 10 or less is ignored, so a brain near its balance point rests instead of
        // twitching.
        if (v > 10) {
            body.getMotion().setSpeed(v);
            agent->setGoal(p);
            agent->move(dt);
        }
        float const reach = s == BrainState::Attacking ? SpitReach : MarkReach;
        if (GameGeometry::WithinRange(body.getPosition(), goal, reach)) {
            if (s == BrainState::Attacking) {
                const std::size_t n = neighbours.size();
                // The division is whole: up to 7 neighbours leave the chance at 0.092 a step, 8 to
                // 11 halve it to 0.046, and 12 to 15 cut it to a third. A crowd therefore does not
                // spit all at once.
                float const chance = n < 4 ? SpitChance : SpitChance / float(n / 4);
                if (randomFraction() < chance) {
                    spitStart = t;
                    spat = false;
                    state = BrainState::Spitting;
                }
            } else {
                // Past the last mark this becomes null, and the next patrolling step turns that
                // into Idle.
                pathMark = pathMark->getNext();
            }
        }
        break;
    }
    case BrainState::Spitting:
        // The spit takes 2.5 s in all: the acid leaves once after 0.85 s, with spat blocking a
        // second shot, and the other 1.65 s are recovery. The brain does not steer meanwhile.
        if (t <= spitStart + SpitDelay + SpitRecovery) {
            if (t > spitStart + SpitDelay && !spat) {
                shoot();
                spat = true;
            }
        } else if (!isGone(target)) {
            state = BrainState::Attacking;
        } else {
            fallBack();
        }
        break;
    case BrainState::Dead:
        // Reached in the same step as die. The lines below still use this object, so it has to
        // outlive the call.
        game.removeActor(this);
        break;
    case BrainState::Idle:
        break;
    }
    if (state != BrainState::Dead) {
        talk();
    }
    previousPosition = position;
    // Cleared at the end of each think, so the sums cover only the damage since the last one.
    damageMonitor.total = 0;
    damageMonitor.absorbed = 0;
    return 0;
}

// Keeps living brains only, without this one. The pointers stay in use until the next search,
// which is why actorRemoved also prunes the list.
void Brain::searchForNeighbors() {
    neighbours.clear();
    for (Body* b : game.map.getInRadius(body.getPosition(), NeighbourRadius)) {
        if (b == &body || !b->owner || b->owner->kind() != ActorKind::Brain) {
            continue;
        }
        Energy* e = b->owner->getEnergy();
        if (e && e->isAlive()) {
            neighbours.push_back(b->owner);
        }
    }
}

// Each neighbour acts like a spring with a rest length of 50: one 30 units away pushes with 20,
// and one that has drifted to 60 since the search pulls with 10.
Vector2 Brain::getCombinedNeighborForce() const {
    Vector2 force;
    const Vector2 p = body.getPosition();
    for (Actor* neighbour : neighbours) {
        const Vector2 q = neighbour->getBody()->getPosition();
        force += unit(q - p) * (GameGeometry::Distance(q, p) - NeighbourSpacing);
    }
    return force;
}

void Brain::shoot() {
    if (!target) {
        return;
    }
    const Vector2 p = body.getPosition();
    const Vector2 aim = scatterTarget(target->getBody()->getPosition(), 25);
    auto acid = std::make_unique<ProjectileAcid>(game, this, SafeFiringOrigin::getFireOrigin(p, aim, 30),
                                                 SafeFiringOrigin::getFireTarget(p, aim, 30), AcidSpit);
    // Has to come before the move below, which leaves acid empty.
    acid->place();
    game.addActor(std::move(acid));
}

// Runs once, as think checks for Dead first. Energy below -1, a loss of more than 1.85 from full,
// picks the bigger sound. The blood stain needs dry ground all round, and the body leaves the map
// here, ahead of the actor.
void Brain::die() {
    voice.stop();
    const Vector2 p = body.getPosition();
    PlaySound(energy.getValue() < -1 ? Sounds::GibBig() : Sounds::GibsLow(), p, 1.0f);
    if (WaterCheck::inRadius(game.map, p, 30) == WaterClass::Dry) {
        game.addActor(std::make_unique<BloodStain>(game, p, Variants::PinkStain3));
    }
    spawnDebris(game, DebrisBrainGibs, int(debrisCount), p);
    position = p;
    game.map.remove(&body);
    state = BrainState::Dead;
}

void Brain::talk() {
    if (voice.playing()) {
        return;
    }
    if (state != BrainState::Idle && state != BrainState::Patrolling && state != BrainState::Attacking) {
        return;
    }
    // A swarm as a whole mutters about as often as one brain.
    const std::uint32_t m = 90u * std::uint32_t(neighbours.size() + 1);
    // With 3 neighbours the chance is 1 in 360 a step, so four such brains together come to about
    // 1 in 90, the rate of one brain alone.
    if (Random::xorshift128() % m == 0) {
        voice = StartSound(Sounds::BrainVoice(), false, body.getPosition(), 1.0f);
    }
}

float Brain::flinchScale(float t) const {
    float const k = std::max(0.0f, 1.0f - (t - damageMonitor.lastDamageValue) / 0.18f);
    return 0.3f * (1.0f - 0.12f * k);
}

// Falling back at once keeps Attacking and Spitting from running on with a null target. The base
// class clears the mark.
void Brain::actorRemoved(Actor* removed) {
    if (removed == target) {
        target = nullptr;
        if (state == BrainState::Attacking || state == BrainState::Spitting) {
            fallBack();
        }
    }
    Enemy::actorRemoved(removed);
    auto const found = std::find(neighbours.begin(), neighbours.end(), removed);
    if (found != neighbours.end()) {
        neighbours.erase(found);
    }
}

void Brain::render() {
    if (state == BrainState::Dead) {
        return;
    }
    float const t = game.timer.time;
    const Vector2 p = body.getPosition();
    bool const moving = p.x != previousPosition.x || p.y != previousPosition.y;
    // A moving brain faces the way it moved, and one hovering to spit faces its target. Angle 0
    // points up the screen, and a move to the right gives a quarter turn.
    const Vector2 d = !moving && state == BrainState::Spitting && target ? target->getBody()->getPosition() - p
                                                                         : p - previousPosition;
    // As the alien: standing with nothing to face, it looks up, not a half turn round.
    float const angle = d.x == 0 && d.y == 0 ? 0.0f : std::atan2(d.x, -d.y);
    float const bob = std::sin(bobFrequency * t + bobPhase) * bobAmplitude;
    // The shadow stays on the ground, without the bob.
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[4], 1.0f, 1.0f, DrawLayer::Shadows);
    renderer.drawBrain(game.view, {p.x, p.y + bob}, angle, flinchScale(t));
}
