/*
 * Drives an enemy that patrols a chain of marks, looks for targets, walks up to them and fires
 * laser bursts. think switches on the state: lookForEnemies leads from idling or patrolling to
 * approaching, approach leads to shooting, and startRoaming brings the alien back to its mark or
 * to idling. Movement goes through the path finding agent, which gets a goal at most of these
 * changes. Damage gathered between thinks is read by talk and then cleared.
 */
#include "game/enemies/Alien.h"

#include "Common/Random.h"
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/squad/Recruit.h"
#include "game/weapons/ProjectileLaser.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/weapons/TargetFilter.h"
#include "game/weapons/Targetting.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/PathFindingAgent.h"
#include "game/world/WaterCheck.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float AlienEnergy = 1.3f;
constexpr float SightRange = 600.0f;
constexpr float ReplanInterval = 1.0f;
constexpr ProjectileProperties AlienLaser{0.1f, 230.0f, 400.0f, 0};

bool isSwimmingRecruit(Actor& a) {
    // The kind test must come first, as it is what makes the cast valid.
    return a.kind() == ActorKind::Recruit && static_cast<Recruit&>(a).getWaterState().inDeepWater;
}

bool isBelowZero(Actor& a) {
    Energy* e = a.getEnergy();
    // An actor without energy does not count as dead, so it stays a target.
    return e && e->isBelowZero();
}

} // namespace

// damageMonitor reads the game clock through a pointer and is registered with energy, so hits are
// summed there until think clears them. The draws give each alien its own speed, look interval,
// animation phase and 2 to 5 pieces of debris.
Alien::Alien(Game& game, LevelData::Object const& object) : Enemy(game, object, {.energy = AlienEnergy}) {
    damageMonitor.source = &game.timer.time;
    energy.addMonitor(&damageMonitor);
    speed = 100.0f + 30.0f * randomFraction();
    lookInterval = 0.4f + randomFraction() / 5.0f;
    animationPhase = randomFraction();
    debrisCount = 2 + Random::xorshift128() % 4;
    body.getMotion().setSpeed(speed);
}

void Alien::startPath(PathFrom from) {
    state = pathMark ? AlienState::Patrolling : AlienState::Idle;
    // A mark from a generator gets no goal: the next think finds the agent
    // idle and heads for the mark after it.
    if (pathMark && from == PathFrom::Level)
        agent->setGoal(pathMark->getPosition());
}

float Alien::think() {
    float const t = game.timer.time;
    float const dt = game.timer.stepLength();
    position = body.getPosition();
    // die sets the state to Dead, so the switch below removes the actor in this same think and die
    // does not run twice.
    if (energy.isBelowZero() && state != AlienState::Dead) {
        die();
    }
    switch (state) {
    case AlienState::Idle:
        lookForEnemies();
        break;
    case AlienState::Patrolling:
        if (!pathMark) {
            state = AlienState::Idle;
            break;
        }
        agent->move(dt);
        {
            Mark* next = pathMark->getNext();
            switch (agent->getState()) {
            case PathFindingAgent::Idle:
                // The agent has arrived, so the alien goes on to the next mark; at the end of the
                // chain it forgets the path and idles.
                pathMark = next;
                if (!next) {
                    state = AlienState::Idle;
                } else {
                    agent->setGoal(next->getPosition());
                }
                break;
            case PathFindingAgent::Failed:
                // Run down the chain one mark per step until it comes round
                // to the first mark skipped, or ends.
                if (next == loopMark) {
                    // With marks A, B, C in a ring and a failure at A, loopMark becomes B and
                    // pathMark moves to B, C and A. From A the next mark is B again, so the alien
                    // idles. If the chain ends instead, pathMark turns null and the check at the
                    // top of this case idles it one step later.
                    state = AlienState::Idle;
                } else {
                    if (!loopMark) {
                        loopMark = next;
                    }
                    pathMark = next;
                }
                break;
            default:
                // The agent is under way again, so a later failure starts a new round.
                loopMark = nullptr;
                break;
            }
        }
        lookForEnemies();
        break;
    case AlienState::Approaching:
        approach(t, dt);
        break;
    case AlienState::Shooting:
        shootBurst(t);
        break;
    case AlienState::Dead:
        game.removeActor(this);
        break;
    }
    if (state != AlienState::Dead) {
        // Must run before the damage total is cleared below, because a negative total triggers the
        // hurt voice.
        talk();
    }
    previousPosition = position;
    damageMonitor.total = 0;
    damageMonitor.absorbed = 0;
    return 0;
}

void Alien::approach(float t, float dt) {
    if (!target || isBelowZero(*target)) {
        startRoaming();
        return;
    }
    agent->move(dt);
    const Vector2 tp = target->getBody()->getPosition();
    switch (agent->getState()) {
    case PathFindingAgent::Idle:
        // The alien has arrived. It fires if it sees the target; otherwise it walks to where the
        // target was last seen, and gives up once it is within 10 units of that place.
        if (!sightCheck.isLineBlocked(body.getPosition(), tp)) {
            startBurst(t);
            return;
        }
        if (GameGeometry::Distance(body.getPosition(), lastTargetPosition) < 10) {
            startRoaming();
        } else {
            agent->setGoal(lastTargetPosition);
        }
        break;
    case PathFindingAgent::Failed:
        startRoaming();
        break;
    default:
        break;
    }
    if (t > lastReplanTime + ReplanInterval) {
        const Vector2 p = body.getPosition();
        if (!sightCheck.isLineBlocked(p, tp)) {
            float const d = GameGeometry::Distance(tp, p);
            // previousPosition is where the last think began, so this is true when the alien has
            // not moved since then.
            bool const still = GameGeometry::Distance(p, previousPosition) == 0;
            if (still && d < 120) {
                startBurst(t);
                return;
            }
            // Beyond 200 units a new goal is set when the alien stands still or the target has
            // moved over 50 since last noted. Closer in, a walking alien keeps its goal: at 300
            // with the target 60 further on it replans, at 150 it walks on.
            if ((d > 200 && (still || GameGeometry::Distance(tp, lastTargetPosition) > 50)) || (d <= 200 && still)) {
                agent->setGoal(getEnemyAttackPosition(p, tp));
            }
            // Updated only with a clear line of sight, so it stays the last place where the target
            // was seen.
            lastTargetPosition = tp;
        }
        // A recruit in deep water is given up, but this is tested only when a replan is due.
        if (isSwimmingRecruit(*target)) {
            startRoaming();
        }
        lastReplanTime = t;
    }
}

void Alien::startBurst(float t) {
    burstStart = t;
    state = AlienState::Shooting;
    // Gives 2 to 4 shots.
    burstShots = 2 + std::int32_t(Random::xorshift128() % 3);
    shotsFired = 0;
}

void Alien::shootBurst(float t) {
    if (!target) {
        startRoaming();
        return;
    }
    // The first shot waits 0.55 seconds, later ones follow 0.25 apart, and 0.45 passes after the
    // last. Three shots become due at 0.55, 0.80 and 1.05, and the burst ends after 1.50. A think
    // fires at most one shot, so late ones are not fired together.
    float const base = burstStart + 0.55f;
    if (t > base + float(burstShots - 1) * 0.25f + 0.45f) {
        startRoaming();
    } else if (shotsFired < burstShots && t > base + float(shotsFired) * 0.25f) {
        shoot();
        ++shotsFired;
    }
}

void Alien::startRoaming() {
    if (!pathMark) {
        state = AlienState::Idle;
    } else {
        state = AlienState::Patrolling;
        // The agent's goal may still be an attack position, so the mark has to be set again.
        agent->setGoal(pathMark->getPosition());
    }
}

void Alien::lookForEnemies() {
    float const t = game.timer.time;
    if (!(lastLookTime + lookInterval < t)) {
        return;
    }
    // The first due look only starts the clock.
    if (lastLookTime != 0) {
        const Vector2 p = body.getPosition();
        // Overwrites the old target even when nothing is found; the state then stays as it was.
        target = Targetting::findNearestTarget(game, p, SightRange, *targetFilter);
        if (target) {
            const Vector2 tp = target->getBody()->getPosition();
            state = AlienState::Approaching;
            agent->setGoal(getEnemyAttackPosition(p, tp));
            lastTargetPosition = tp;
            lastReplanTime = t;
        }
    }
    lastLookTime = t;
}

// Tries up to 32 random points 50 to 120 units around the target and takes the first that the
// alien can reach in a straight line and fire from. If none fits, it heads for the target itself.
// The radius agrees with the 120 limit in approach, under which a standing alien opens fire.
Vector2 Alien::getEnemyAttackPosition(Vector2 from, Vector2 aim) const {
    for (int i = 0; i < 32; ++i) {
        float const r = 50.0f + 70.0f * randomFraction();
        float const a = 2.0f * (randomFraction() * std::numbers::pi_v<float>);
        const Vector2 c = aim + Vector2(r * std::sin(a), r * std::cos(a));
        if (!sightCheck.isLineBlocked(from, c) && !sightCheck.isLineBlocked(c, aim)) {
            return c;
        }
    }
    return aim;
}

void Alien::shoot() {
    if (!target) {
        return;
    }
    const Vector2 p = body.getPosition();
    const Vector2 aim = scatterTarget(target->getBody()->getPosition(), 30);
    auto laser = std::make_unique<ProjectileLaser>(game, this, SafeFiringOrigin::getFireOrigin(p, aim, 30),
                                                   SafeFiringOrigin::getFireTarget(p, aim, 30), AlienLaser,
                                                   BulletHoleType::LaserScorch);
    // Has to come before the move, which leaves laser null.
    laser->place();
    game.addActor(std::move(laser));
    PlaySound(Sounds::Laser(), p, 1.0f);
}

void Alien::die() {
    voice.stop();
    const Vector2 p = body.getPosition();
    // Energy below -1 means the last damage went well past zero, and that picks the big sound.
    PlaySound(energy.getValue() < -1 ? Sounds::GibBig() : Sounds::GibsLow(), p, 1.0f);
    // No stain is left when there is water within 30 units.
    if (WaterCheck::inRadius(game.map, p, 30) == WaterClass::Dry) {
        game.addActor(std::make_unique<BloodStain>(game, p, Variants::GreenStain3));
    }
    spawnDebris(game, DebrisAlienGibs, int(debrisCount), p);
    position = p;
    game.map.remove(&body);
    state = AlienState::Dead;
}

// Plays one voice at a time. A step with damage has a 0.4 chance of a hurt sound and does not try
// the idle one; otherwise an alien that is not shooting speaks in about one think out of 1000.
void Alien::talk() {
    if (voice.playing()) {
        return;
    }
    const Vector2 p = body.getPosition();
    if (damageMonitor.total < 0) {
        if (randomFraction() < 0.4f) {
            voice = StartSound(Sounds::AlienVoiceHurt(), false, p, 1.0f);
        }
    } else if (state == AlienState::Idle || state == AlienState::Patrolling || state == AlienState::Approaching) {
        if (Random::xorshift128() % 1000 == 0) {
            voice = StartSound(Sounds::AlienVoiceIdle(), false, p, 1.0f);
        }
    }
}

// Drops pointers to the removed actor. Losing the target while approaching or shooting sends the
// alien back to its path at once, and loopMark is cleared so that the skip test in think does not
// compare with a removed mark.
void Alien::actorRemoved(Actor* removed) {
    if (removed == target) {
        target = nullptr;
        if (state == AlienState::Approaching || state == AlienState::Shooting) {
            startRoaming();
        }
    }
    Enemy::actorRemoved(removed);
    if (removed == loopMark) {
        loopMark = nullptr;
    }
}

void Alien::render() {
    if (state == AlienState::Dead) {
        return;
    }
    const Vector2 p = body.getPosition();
    bool const moving = p.x != previousPosition.x || p.y != previousPosition.y;
    // It faces its target while it stands and fires.
    const Vector2 d = !moving && state == AlienState::Shooting && target ? target->getBody()->getPosition() - p
                                                                         : p - previousPosition;
    // atan2(0, -0) is a half turn; an alien standing with nothing to face looks up.
    float const angle = d.x == 0 && d.y == 0 ? 0.0f : std::atan2(d.x, -d.y);
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[1], 1.0f, 1.0f, DrawLayer::Shadows);
    Animation const& animation = moving ? Animations::alienWalk : Animations::alienStand;
    // An animation without tracks gets rate 0, which avoids reading a missing first track.
    float const rate = animation.tracks.empty() ? 0.0f : float(animation.tracks[0].frameRate);
    renderer.drawAnimatedSprite(game.view, p, animation, angle, (game.timer.time + animationPhase) * rate,
                                DrawLayer::Actors, 1.0f);
}
