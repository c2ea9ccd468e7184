/*
 * Steps the robot between walking its path and standing to attack. While no attack runs,
 * findTarget() may pick one, storing the aim and the state to return to; attack() then plays it
 * out by the clock alone. The agent is not moved during an attack, so its goal survives and the
 * walk goes on afterwards. The voice is chosen after the state has settled for the step, and
 * rendering derives facing and animation from the last movement.
 */
#include "game/enemies/Robot.h"

#include "Common/Random.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/strikes/SonicBoom.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ProjectileLaserBig.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/weapons/TargetFilter.h"
#include "game/weapons/Targetting.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/PathFindingAgent.h"

#include <cmath>

namespace {

constexpr float WalkSpeed = 40.0f;
constexpr float RobotArmour = 0.7f;
constexpr float MarkPause = 0.1f;
constexpr float NoTargetInterval = 2.0f;
constexpr float SonicInterval = 5.0f;
constexpr float LaserInterval = 2.65f;

bool sameSet(SoundSet a, SoundSet b) { return a.ids == b.ids && a.count == b.count; }

} // namespace

Robot::Robot(Game& game, LevelData::Object const& object)
    : Enemy(game, object,
            {.material = BodyMaterial::Robot,
             .speed = WalkSpeed,
             .energy = 1.0f,
             .damageThreshold = RobotArmour,
             .boxSize = 40,
             .direct = true}) {
    // Shifts the walk animation so that robots walking together are not in step.
    animationPhase = randomFraction();
}

// Walks to the first mark whatever the argument says; without a mark the robot stands idle.
void Robot::startPath(PathFrom) {
    if (pathMark) {
        agent->setGoal(pathMark->getPosition());
    }
    state = pathMark ? RobotState::Walking : RobotState::Idle;
}

float Robot::think() {
    float const t = game.timer.time;
    float const dt = game.timer.stepLength();
    position = body.getPosition();
    if (!energy.isAlive()) {
        die();
        return 0;
    }
    switch (state) {
    case RobotState::Idle:
        findTarget(t);
        break;
    case RobotState::Walking:
        agent->move(dt);
        if (agent->getState() == PathFindingAgent::Failed) {
            state = RobotState::Idle;
        } else if (agent->getState() == PathFindingAgent::Idle) {
            arrivalTime = t;
            state = RobotState::Pausing;
            PlaySound(Sounds::RobotMotor(), body.getPosition(), 1.0f);
        }
        // Runs even on the step of arrival, when the state is already Pausing. An attack begun
        // then returns to Pausing, whose short wait has long passed, so the next mark is taken at
        // once.
        findTarget(t);
        break;
    case RobotState::Pausing:
        if (t > arrivalTime + MarkPause) {
            // The mark may be null here, and a chain that ends leaves the robot Idle for good
            // unless a new path is started.
            if (pathMark) {
                pathMark = pathMark->getNext();
            }
            if (pathMark) {
                agent->setGoal(pathMark->getPosition());
                agent->move(dt);
                state = RobotState::Walking;
            } else {
                state = RobotState::Idle;
            }
        }
        break;
    case RobotState::SonicAttack:
        attack(t, 1.0f, 1.2f);
        break;
    case RobotState::LaserAttack:
        attack(t, 0.2f, 0.8f);
        break;
    }
    updateVoice();
    previousPosition = position;
    return 0;
}

// Fires once after delay and ends after delay plus recovery. A sonic attack begun at 10 s fires
// after 11 s and ends after 12.2 s; a laser attack fires after 10.2 s and ends after 11 s. Firing
// is tested first, so even a step long enough to cover both times does not skip the shot.
void Robot::attack(float t, float delay, float recovery) {
    if (t > attackStart + delay && !fired) {
        if (state == RobotState::LaserAttack) {
            float const range = 450.0f + 50.0f * randomFraction();
            float const speed = 500.0f + 50.0f * randomFraction();
            auto ball = std::make_unique<ProjectileLaserBig>(game, this, fireFrom, fireTo,
                                                             ProjectileProperties{0.65f, range, speed, 0});
            // Has to come before addActor(), since the move leaves ball empty.
            ball->place();
            game.addActor(std::move(ball));
            PlaySound(Sounds::Laser(), body.getPosition(), 1.0f);
        } else {
            // Starts from where the robot stands now; only the laser uses the stored fireFrom and
            // fireTo.
            auto boom = std::make_unique<SonicBoom>(game, body.getPosition());
            boom->place();
            game.addActor(std::move(boom));
        }
        fired = true;
    }
    if (t > attackStart + delay + recovery) {
        state = stateBeforeAttack;
        PlaySound(Sounds::RobotMotor(), body.getPosition(), 1.0f);
    }
}

// Searches at most once per checkInterval while nothing is in sight. With a target, a close one is
// attacked with a chance of 3% per step, and a far one with 3% of 30%, about 0.9%, so attacks come
// at irregular times.
void Robot::findTarget(float t) {
    if (!(lastTargetCheck + checkInterval < t)) {
        return;
    }
    const Vector2 p = body.getPosition();
    Actor* found = Targetting::findNearestTarget(game, p, SightRange, *targetFilter);
    if (!found) {
        checkInterval = NoTargetInterval;
        lastTargetCheck = t;
        return;
    }
    // Not recorded: the search and this draw repeat every step until one passes.
    if (randomFraction() < 0.97f) {
        return;
    }
    const Vector2 targetPosition = found->getBody()->getPosition();
    RobotState chosen;
    float interval;
    if (GameGeometry::WithinRange(p, targetPosition, SonicRange)) {
        chosen = RobotState::SonicAttack;
        interval = SonicInterval;
    } else {
        // Also leaves the check unrecorded, so the next step searches again.
        if (randomFraction() < 0.7f) {
            return;
        }
        chosen = RobotState::LaserAttack;
        interval = LaserInterval;
    }
    const Vector2 aim = scatterTarget(targetPosition, 40);
    fireFrom = SafeFiringOrigin::getFireOrigin(p, aim, 25);
    fireTo = SafeFiringOrigin::getFireTarget(p, aim, 25);
    // Must be saved before state changes, or the attack would return to itself and never end.
    stateBeforeAttack = state;
    state = chosen;
    attackStart = t;
    fired = false;
    // Measured from the start of the attack: the 5 s after a sonic attack include its 2.2 s,
    // leaving about 2.8 s before the next search.
    checkInterval = interval;
    lastTargetCheck = t;
}

void Robot::updateVoice() {
    SoundSet wanted;
    if (state == RobotState::Idle) {
        wanted = Sounds::RobotIdle();
    } else if (state == RobotState::Walking) {
        wanted = Sounds::RobotWalk();
    } else {
        voice.stop();
        // Forgetting the set makes the next Idle or Walking step count as a change of voice.
        voiceSet = SoundSet{};
        return;
    }
    // Stopping the old sound lets the playing() test below start the new one. With an unchanged
    // set, that test only restarts a sound that has ended.
    if (!sameSet(wanted, voiceSet)) {
        voice.stop();
        voiceSet = wanted;
    }
    const Vector2 p = body.getPosition();
    if (!voice.playing()) {
        voice = StartSound(voiceSet, true, p, 1.0f);
    }
    MoveSound(voice, p, 1.0f);
}

void Robot::die() {
    voice.stop();
    Explosion::setOff(game, body.getPosition(), ExplosionTypeRobot());
    game.map.remove(&body);
    game.removeActor(this);
}

void Robot::render() {
    if (!energy.isAlive()) {
        return;
    }
    const Vector2 p = body.getPosition();
    bool const moving = p.x != previousPosition.x || p.y != previousPosition.y;
    float time = 0;
    // Standing, it keeps the direction in which it last walked, also while it attacks.
    if (moving) {
        const Vector2 d = p - previousPosition;
        // Zero points along negative y and the angle grows toward positive x: a step of (1, 0)
        // gives a quarter turn.
        facing = std::atan2(d.x, -d.y);
        Animation const& walk = Animations::robotWalk;
        // Seconds times frame rate gives a time in frames. An animation without tracks counts as
        // rate 0, which avoids reading tracks[0].
        time = (game.timer.time + animationPhase) * (walk.tracks.empty() ? 0.0f : float(walk.tracks[0].frameRate));
    }
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[3], 1.0f, 1.0f, DrawLayer::Shadows);
    renderer.drawAnimatedSprite(game.view, p, moving ? Animations::robotWalk : Animations::robotStand, facing, time,
                                DrawLayer::Actors, 1.0f);
}
