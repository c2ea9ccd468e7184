/*
 * Runs a soldier, either under the player's orders or as a member of a squad. Each think()
 * refreshes the water state, plans when not controlled, moves through the path agent, fires the
 * gun, and then updates raft, blood and facing. Orders and squad logic meet in two places, the
 * agent's goal and the gun's aim and trigger, so the later steps need not know who gave them.
 * Squads are chains of leader pointers, and soldiers of a chain share a teamColor.
 */
#include "game/squad/Recruit.h"

#include "Common/Random.h"
#include "Common/Realtime.h"
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/effects/FXList.h"
#include "game/render/Animation.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Pickup.h"
#include "game/squad/PickupPortable.h"
#include "game/squad/Tombstone.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/Raft.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/weapons/Targetting.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentSliding.h"
#include "game/world/PathFindingAgentSmart.h"
#include "game/world/WaterCheck.h"

#include <cmath>
#include <numbers>

namespace {

// Beyond this distance a follower gets a goal that ends FollowGap short of its leader. The space
// between the two values keeps it from shuffling at every small move of the leader.
constexpr float FollowCloseEnough = 80;
constexpr float FollowGap = 40;
constexpr float FightWithLeaderRange = 120;
constexpr float JoinRadius = 55;
// Twice JoinRadius, so a soldier that was split off has to get well clear before it may rejoin
// that column.
constexpr float SplitMemoryRange = 110;
constexpr float IndependentTargetRadius = 184;
constexpr float PromotionShowTime = std::numbers::pi_v<float> / 2;

}

// Prepares the soldier without putting it on the map or in the team list; place() does both.
Recruit::Recruit(Game& game, Vector2 position, int speakerId, RecruitIdentity identity, bool stillFigure)
    : game(game),
      body(this, BodyMaterial::Recruit, std::make_unique<MotionModelLinear>(position, 0.0f)),
      blockingCheck(&game.map),
      identity(std::move(identity)),
      speakerId(uint32_t(speakerId)),
      stillFigure(stillFigure),
      gun(game, *this) {
    // Saved ranks beyond the table would read past the skills rows.
    this->identity.rank = ClampRecruitRank(this->identity.rank);
    // Shifts animation and splash so that soldiers do not move in unison.
    phase = randomFraction();
    // A fraction of 0.5 gives 2.15 seconds between bubbles.
    rippleInterval = 1.5f + 1.3f * randomFraction();
    // Spreads the planning of soldiers created together over different steps.
    lastPlanTime = randomFraction();
    body.getMotion().setPosition(position);
    body.getMotion().setGoal(position);
    body.addBox(20, 20);
    // The path agents and the target filter share this one check, so a material added here affects
    // all of them.
    for (BodyMaterial m :
         {BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Building, BodyMaterial::LaserTurret,
          BodyMaterial::Vehicle, BodyMaterial::Saucer, BodyMaterial::Border})
        blockingCheck.addBlockingMaterial(m);
    agent = std::make_unique<PathFindingAgentSmart>(&body, &game.map, &blockingCheck);
    targetFilter = std::make_unique<TargetFilterRecruit>(&body, &blockingCheck);
    tracker.body = &body;
    // Equal positions make the soldier count as standing until its first move.
    tracker.previous = tracker.current = position;
    // Taken after the clamp, so that the starting rank is not shown as a promotion.
    lastSeenRank = this->identity.rank;
    teamColor = game.teamList->getUnusedColor(this, 0);
}

// Both are needed: findNewLeader() searches the map for a candidate, but walks its column through
// the team list.
void Recruit::place() {
    game.map.add(&body);
    game.teamList->addRecruit(this);
}

void Recruit::destroy() { game.teamList->removeRecruit(this); }

// Takes the soldier out of play while keeping it in the team list, so its followers still have a
// leader to walk to. While hidden is set, think() and render() return at once.
void Recruit::hide() {
    hidden = true;
    stopShooting();
    game.map.remove(&body);
}

void Recruit::show() {
    hidden = false;
    game.map.add(&body);
}

// Clears each plain pointer that could refer to the removed actor. Losing the leader also returns
// the soldier to Free, where its next plan looks for a new one.
void Recruit::actorRemoved(Actor* a) {
    if (a == leader) {
        leader = nullptr;
        aiState = AiState::Free;
    }
    if (a == splitFrom)
        splitFrom = nullptr;
    if (a == currentRaft) {
        currentRaft = nullptr;
    }
    mineDetector.actorRemoved(a);
    if (a == water.raft) {
        water.raft = nullptr;
        water.onRaft = false;
    }
}

void Recruit::goTo(Vector2 p) { agent->setGoal(p); }

void Recruit::aimAt(Vector2 p) { gun.aim = p; }

void Recruit::startShooting() {
    // A swimmer cannot shoot.
    if (!water.inDeepWater)
        gun.firing = true;
}

void Recruit::stopShooting() { gun.firing = false; }

// Aims at gun.aim like the gun, but with the scatter of the rank's grenade entry. The stock
// belongs to the game, not to the soldier, and is left untouched when grenades are unlimited.
void Recruit::throwGrenade() {
    Vector2 p = body.getPosition();
    if (game.grenades > 0 || game.unlimitedGrenades) {
        Vector2 origin = SafeFiringOrigin::getFireOrigin(p, gun.aim, MachineGun::MuzzleDistance);
        Vector2 target = scatterTarget(gun.aim, Skills(identity.rank)[RecruitSkill::GrenadeScatter]);
        auto grenade = std::make_unique<Grenade>(game, origin, target);
        grenade->place();
        game.addActor(std::move(grenade));
        PlaySound(Sounds::GrenadeThrow(), p, 1.0f);
        if (!game.unlimitedGrenades)
            game.grenades -= 1;
    } else {
        PlaySound(Sounds::UseNothing(), p, 1.0f);
    }
}

void Recruit::requestBoarding() { boardingRequestTime = game.timer.time; }

// Makes the soldier the head of its own column. Its followers keep pointing to it and take over
// the new colour in updateSquad().
void Recruit::startControlling() {
    controlled = true;
    leader = nullptr;
    teamColor = game.teamList->getUnusedColor(this, 0);
    // Ends any fire that the squad logic had started.
    stopShooting();
    // A path in progress is dropped: the soldier stops where it stands.
    Vector2 goal = agent->getState() == PathFindingAgent::Following ? body.getPosition() : agent->getGoal();
    // Destroys the old agent, so the goal has to be read before this line.
    agent = std::make_unique<PathFindingAgentSliding>(&body, &blockingCheck);
    agent->stop();
    agent->setGoal(goal);
    if (game.mineDetector)
        mineDetector.enabled = true;
}

// Hands the soldier back to the squad logic with a fresh agent, which gets no goal here. If
// aiState is still Follow from before, the next plan finds no leader and changes to Free.
void Recruit::stopControlling() {
    controlled = false;
    agent = std::make_unique<PathFindingAgentSmart>(&body, &game.map, &blockingCheck);
    mineDetector.enabled = false;
}

// Hands hold one item, and variant 0 stands for empty hands. Only the variant is kept and not the
// pointer, since the pickup actor is removed after it was taken.
bool Recruit::carry(Pickup* item) {
    if (!item || carriedItem != 0 || item->kind() != ActorKind::Pickup)
        return false;
    carriedItem = item->getVariant();
    carryWalkTime = 0;
    return true;
}

bool Recruit::isCarrying(Variant v) const { return v != 0 && v == carriedItem; }

// Variant 0 asks for whatever is carried. With variant 7 in hand, drop(0) and drop(7) succeed,
// while drop(5) fails and changes nothing.
bool Recruit::drop(Variant v, bool leaveItem) {
    if (carriedItem == 0 || (v != 0 && v != carriedItem))
        return false;
    Variant item = carriedItem;
    carriedItem = 0;
    if (leaveItem) {
        LevelData::Object object;
        object.cls = Class::PickupPortable;
        // Placed 40 units away from the soldier's position, so it does not land right under the
        // soldier.
        object.position = body.getPosition() - Vector2(0, 40);
        object.variant = item;
        auto pickup = std::make_unique<PickupPortable>(game, object);
        // Puts the body on the map at once instead of on the pickup's first think.
        pickup->activate();
        game.addActor(std::move(pickup));
    }
    return true;
}

void Recruit::playPickupSound(PickupSoundType type) {
    SoundSet set;
    switch (type) {
    case PickupSoundType::Ammo:
        set = Sounds::PickupAmmo();
        break;
    case PickupSoundType::Money:
        set = Sounds::PickupMoney();
        break;
    case PickupSoundType::Hint:
        set = Sounds::PickupHint();
        break;
    case PickupSoundType::Portable:
        set = Sounds::PickupPortable();
        break;
    case PickupSoundType::RankBoost:
        set = Sounds::PickupRankBoost();
        break;
    case PickupSoundType::TimeFast:
        set = Sounds::PickupTimeFast();
        break;
    case PickupSoundType::TimeSlow:
        set = Sounds::PickupTimeSlow();
        break;
    default:
        return;
    }
    PlaySound(set, body.getPosition(), 1.0f);
}

void Recruit::say(std::string_view text, float seconds) { speech.say(text, game.timer.time, seconds); }

void Recruit::stopSaying() { speech.stop(); }

// Moves the gun's aim as well, since facing is computed from it. The look lasts until the soldier
// walks without firing.
void Recruit::lookAt(Vector2 p) {
    gun.aim = p;
    lookAtActive = true;
}

// Deep water leaves a quarter of the rank's speed and shallow water half: 100 becomes 25 or 50.
float Recruit::getSpeed() const {
    float speed = Skills(identity.rank)[controlled ? RecruitSkill::ControlledSpeed : RecruitSkill::SquadSpeed];
    if (water.inDeepWater)
        return speed * 0.25f;
    if (water.inShallowWater)
        return speed * 0.5f;
    return speed;
}

// Compares the position with the one expected if only outside movement had acted. With previous
// (100, 100) and an offset of (3, 0), standing at (103, 100) counts as still.
bool Recruit::isMovingByItself() const {
    Vector2 expected = tracker.previous + tracker.externalOffset;
    Vector2 p = body.getPosition();
    return p.x != expected.x || p.y != expected.y;
}

// The order matters: water state comes before the sounds, shooting and speed that depend on it,
// and planning before the move that uses its goal.
float Recruit::think() {
    if (hidden)
        return 0;
    float t = game.timer.time;
    if (!energy.isAlive()) {
        // A zero deathTime marks a death not yet handled, so die() runs once; afterwards the body
        // stays until DeathDuration has passed.
        if (deathTime == 0) {
            die();
        } else if (t - deathTime > DeathDuration) {
            // The code below still reads this soldier's position, so it relies on the actor
            // outliving this call.
            game.removeActor(this);
            Vector2 p = body.getPosition();
            switch (WaterCheck::inRadius(game.map, p, 20)) {
            case WaterClass::Deep:
                game.fx->bubbles(t, p, 20);
                break;
            case WaterClass::Dry:
                game.addActor(std::make_unique<Tombstone>(game, p));
                break;
            default:
                break; // wading or on a raft: nothing is left
            }
        }
        return 0;
    }
    // Read on each step so that a promotion changes the healing too.
    energy.healAmount = Skills(identity.rank)[RecruitSkill::Regeneration];
    water.update(game.map, body.getPosition(), t);
    updateStepSound();
    // Ends fire that began before the soldier reached deep water; startShooting() only refuses new
    // fire.
    if (water.inDeepWater)
        stopShooting();
    if (!controlled)
        updateSquad();
    // Taken before the move, to become the previous position further down.
    tracker.current = body.getPosition();
    float dt = game.timer.stepLength();
    // Set on each step, as rank, water and control can all change it.
    body.getMotion().setSpeed(getSpeed());
    agent->move(dt);
    gun.update();
    Vector2 p = body.getPosition();
    // The first bubbles come at once, because lastRippleTime starts at zero.
    if (water.inDeepWater && (lastRippleTime == 0 || t > lastRippleTime + rippleInterval)) {
        game.fx->bubbles(t, p, 15);
        lastRippleTime = t;
    }
    updateRaft();
    mineDetector.update(game, p);
    if (carriedItem != 0 && isMovingByItself())
        carryWalkTime += dt;
    if (shouldBleed())
        game.addActor(std::make_unique<BloodStain>(game, p, Variants::RedStain1));
    // Stores the position from before this step's move, so that updateFacing() and render() still
    // see the movement. The offset is cleared with it, since it counts from that same position.
    tracker.previous = tracker.current;
    tracker.externalOffset = Vector2();
    updateFacing();
    return 0;
}

// After death only even tenths of a second are drawn: 0.15 s gives int(1.5) = 1 and is skipped,
// 0.25 s gives 2 and is shown.
void Recruit::render() {
    if (hidden)
        return;
    float t = game.timer.time;
    // A dead soldier blinks until it goes.
    if (deathTime != 0 && int((t - deathTime) * 10) % 2 == 1)
        return;
    Vector2 p = body.getPosition();
    bool moving = energy.isAlive() && isMovingByItself();
    Animation const& animation = renderer.pickPlayerAnimation(water.inShallowWater, water.inDeepWater, moving);
    if (water.inWater)
        renderer.drawWaterSplash(game.view, p, water.inDeepWater,
                                 0.4f + 0.2f * std::sin(t * (moving ? 4.0f : 1.5f) + phase));
    if (!game.speechHidden)
        speech.render(game.view, p, t);
    Renderer::Recruit figure;
    figure.position = p;
    figure.still = stillFigure;
    figure.wading = water.inShallowWater;
    figure.swimming = water.inDeepWater;
    figure.moving = moving;
    figure.angle = facing;
    // An animation without tracks stays on its first frame.
    float rate = animation.tracks.empty() ? 0.0f : float(animation.tracks[0].frameRate);
    figure.frame = (t + phase) * rate;
    renderer.renderRecruit(game.view, figure);
    mineDetector.render(game, p);
    // Comes before the rank is drawn, because shouldRenderRank() and rankScale() read the time it
    // sets.
    noticeRank();
    // The icon of a carried item takes the place of the rank.
    if (carriedItem != 0)
        renderer.drawCarryIcon(game.view, p, carriedItem, carryWalkTime);
    else if (shouldRenderRank())
        renderer.drawRank(game.view, p, identity.rank, rankScale());
}

void Recruit::die() {
    stopShooting();
    // Variant 0 drops whatever is carried, so an item needed later is not lost with its bearer.
    drop(0, true);
    Vector2 p = body.getPosition();
    tracker.current = p;
    if (WaterCheck::inRadius(game.map, p, 20) == WaterClass::Dry)
        game.addActor(std::make_unique<BloodStain>(game, p, Variants::RedStain1));
    // Also tells think() and render() that the death has been handled.
    deathTime = game.timer.time;
    identity.dead = 1;
    // Takes the soldier out of groups and column walks at once, while the actor itself stays for
    // DeathDuration.
    game.teamList->removeRecruit(this);
}

void Recruit::updateStepSound() {
    float t = game.timer.time;
    if (game.state == GameState::Completed || !isMovingByItself() || water.inDeepWater) {
        stepSound.stop();
        // Lets the first step after a pause sound immediately.
        nextStepSoundTime = 0;
        return;
    }
    // The next step waits out the last one in game time, not by asking the
    // audio thread: its answer depends on the wall clock, and every start draws
    // a random number, so replays would drift apart.
    if (t < nextStepSoundTime)
        return;
    stepSound.stop();
    stepSound =
        StartSound(water.inShallowWater ? Sounds::Wade() : Sounds::Walk(), body.getPosition(), 1.0f, SoundFlags{});
    // Uses the same water test as the choice of sound, so that the wait matches the sound started.
    nextStepSoundTime = t + (water.inShallowWater ? WadeSoundLength : WalkSoundLength);
}

void Recruit::leaveRaft() {
    if (currentRaft)
        currentRaft->removePassenger(this);
    currentRaft = nullptr;
}

// Keeps currentRaft in line with the raft found by the water check, and registers the soldier with
// just one raft at a time.
void Recruit::updateRaft() {
    if (water.raft) {
        if (water.raft != currentRaft) {
            // The old raft has to lose its passenger before currentRaft is overwritten.
            leaveRaft();
            currentRaft = water.raft->kind() == ActorKind::Raft ? static_cast<Raft*>(water.raft) : nullptr;
            if (currentRaft)
                currentRaft->addPassenger(this);
        }
        if (currentRaft && gun.firing) {
            // The recoil pushes the raft away from the aim point.
            Vector2 away = body.getPosition() - gun.aim;
            float length = std::sqrt(away.lengthSquared());
            // The push is a unit vector divided by the fire interval: 0.25 gives length 4. An aim
            // point exactly on the soldier gives no push and avoids a division by zero.
            Vector2 push = length > 0 ? away / length / gun.fireInterval() : Vector2();
            currentRaft->push(push);
        }
    } else if (currentRaft) {
        leaveRaft();
    }
}

// Decides by chance whether this step leaves a stain. Only a hurt soldier that moved on dry ground
// bleeds, and the random number is drawn only after all these tests have passed.
bool Recruit::shouldBleed() {
    if (water.inWater || water.onRaft)
        return false;
    Vector2 p = body.getPosition();
    if (GameGeometry::DistanceSquared(p, tracker.previous) == 0)
        return false;
    float value = energy.getValue();
    if (value > 0.65f)
        return false;
    if (WaterCheck::inRadius(game.map, p, 20) != WaterClass::Dry)
        return false;
    // The chance grows as energy falls: 0.003 at 0.65, 0.0215 at 0.325 and 0.04 at 0.
    return randomFraction() < 0.003f + 0.037f * (0.65f - value) / 0.65f;
}

// Firing wins over walking, and walking over an earlier lookAt(). A soldier that does none of
// these keeps its facing.
void Recruit::updateFacing() {
    if (!gun.firing && isMovingByItself()) {
        Vector2 d = body.getPosition() - tracker.previous;
        // Angle 0 points toward smaller y: a move of (0, -1) gives 0 and one of (1, 0) gives pi /
        // 2.
        facing = std::atan2(d.x, -d.y);
        lookAtActive = false;
        return;
    }
    if (!gun.firing && !lookAtActive)
        return;
    Vector2 v = gun.aim - body.getPosition();
    // With the aim exactly on the soldier there is no direction, so the old facing stays.
    if (v.x != 0 || v.y != 0)
        facing = std::atan2(v.x, -v.y);
}

// Compares ranks instead of waiting to be told, because PickupRankBoost writes the identity
// directly. The time is real time, so the display does not depend on the speed of game time.
void Recruit::noticeRank() {
    if (identity.rank != lastSeenRank) {
        promotionTime = Realtime::now;
        lastSeenRank = identity.rank;
    }
}

bool Recruit::chainIsControlled() const {
    // Bounded walk: the chain of leaders never loops, but saved state may be odd.
    Recruit const* r = this;
    for (size_t steps = 0; r && steps <= game.teamList->recruits.size() + 1; ++steps) {
        if (r->controlled)
            return true;
        r = r->leader;
    }
    return false;
}

// A fresh promotion is shown on any soldier; otherwise only the player's column shows its ranks.
// Cutscenes hide both.
bool Recruit::shouldRenderRank() const {
    if (game.state == GameState::Cutscene || game.state == GameState::CutsceneCompleted)
        return false;
    if (promotionTime != 0 && Realtime::now - promotionTime < PromotionShowTime)
        return true;
    return chainIsControlled();
}

// Makes the badge swing after a promotion: the scale starts near 1.26 and the swing shrinks to
// nothing by PromotionShowTime.
float Recruit::rankScale() const {
    float s = float(Realtime::now - promotionTime);
    if (promotionTime != 0 && s < PromotionShowTime)
        return 1 + std::cos(20 * s) * (PromotionShowTime - s) / 6;
    return 1;
}

// Collects by colour rather than by leader pointers, so it includes this soldier and hidden ones
// as long as they live.
std::vector<Recruit*> Recruit::getGroup() {
    std::vector<Recruit*> group;
    for (Recruit* r : game.teamList->recruits)
        if (r->teamColor == teamColor && r->energy.isAlive())
            group.push_back(r);
    return group;
}

std::vector<Controllable*> Recruit::getControlGroup() {
    std::vector<Controllable*> group;
    for (Recruit* r : getGroup())
        group.push_back(r);
    return group;
}

// Selects the head of the clicked column, not the soldier under the pointer. True tells
// PlayerControls that the click is used up and must not fire.
bool Recruit::onClick() {
    // A click on the player's own column falls through to firing.
    if (chainIsControlled())
        return false;
    Recruit* head = game.teamList->getLeader(teamColor);
    game.playerController->setPlayer(head);
    return true;
}

// Cuts off the first direct follower found. Soldiers behind it still point to it and leave with
// it, taking its new colour through updateSquad().
void Recruit::splitSquad() {
    for (Recruit* r : game.teamList->recruits) {
        if (r->leader == this) {
            r->leader = nullptr;
            r->teamColor = game.teamList->getUnusedColor(r, 0);
            r->aiState = AiState::Free;
            // Keeps the follower from rejoining this column at its next plan.
            r->splitFrom = this;
            return;
        }
    }
}

// Copies the leader's colour on each call, so that a change travels down the column without
// waiting for a plan. The rest runs only once per PlanInterval of the rank, and at once when
// lastPlanTime is 0.
void Recruit::updateSquad() {
    if (leader && leader->energy.isAlive())
        teamColor = leader->teamColor;
    float t = game.timer.time;
    if (!(lastPlanTime == 0 || t > lastPlanTime + Skills(identity.rank)[RecruitSkill::PlanInterval]))
        return;
    lastPlanTime = t;
    switch (aiState) {
    case AiState::Free:
        shootIndependently();
        findNewLeader();
        break;
    case AiState::Move:
        switch (agent->getState()) {
        // A failed path gives up the move; an idle agent has ended it, and the soldier returns to
        // its leader if it has one.
        case PathFindingAgent::Failed:
            aiState = AiState::Free;
            break;
        case PathFindingAgent::Idle:
            aiState = leader ? AiState::Follow : AiState::Free;
            break;
        default:
            break;
        }
        break;
    case AiState::Follow:
        // A dead leader's actor still exists for a while, so its energy is tested as well as the
        // pointer.
        if (!leader || !leader->energy.isAlive()) {
            leader = nullptr;
            teamColor = game.teamList->getUnusedColor(this, 0);
            aiState = AiState::Free;
            break;
        }
        followLeader();
        if (GameGeometry::DistanceSquared(body.getPosition(), leader->body.getPosition()) <
            FightWithLeaderRange * FightWithLeaderRange) {
            shootWithLeader();
        } else {
            // Catching up: turn toward enemies but hold fire.
            shootIndependently();
            stopShooting();
        }
        break;
    }
}

// Needs a leader, which the caller has checked.
void Recruit::followLeader() {
    Vector2 leaderPosition = leader->body.getPosition();
    if (leader->hidden) {
        // Walk right up to the vehicle, which takes the follower in.
        agent->setGoal(leaderPosition);
        return;
    }
    Vector2 p = body.getPosition();
    float d = GameGeometry::Distance(p, leaderPosition);
    if (d <= FollowCloseEnough)
        return;
    // At distance 100 the factor is 0.6, so the goal lies 60 along the way and 40 short of the
    // leader. The early return above keeps d well away from zero.
    agent->setGoal(p + (leaderPosition - p) * ((d - FollowGap) / d));
}

// Walks up from the other soldier through its leaders and counts the soldier itself as a match.
// The limit on steps ends the walk even if the chain loops.
bool Recruit::followsMe(Recruit const* other) const {
    for (size_t steps = 0; other && steps <= game.teamList->recruits.size() + 1; ++steps) {
        if (other == this)
            return true;
        other = other->leader;
    }
    return false;
}

// Leaves the old column first, so a search without result ends with a soldier on its own colour.
// Clearing leader also keeps the walk to the tail from arriving at this soldier.
void Recruit::findNewLeader() {
    leader = nullptr;
    teamColor = game.teamList->getUnusedColor(this, 0);
    Vector2 p = body.getPosition();
    if (splitFrom && !GameGeometry::WithinRange(p, splitFrom->body.getPosition(), SplitMemoryRange))
        splitFrom = nullptr;
    Recruit* candidate = nullptr;
    // The first acceptable soldier in the map's order is taken, not the nearest.
    for (Body* b : game.map.getInRadius(p, JoinRadius)) {
        Actor* owner = b->owner;
        if (!owner || owner == this || owner->kind() != ActorKind::Recruit)
            continue;
        Recruit* r = static_cast<Recruit*>(owner);
        if (r->energy.isBelowZero())
            continue;
        // Colour covers the whole column that the soldier was split from, not just its former
        // leader.
        if (splitFrom && r->teamColor == splitFrom->teamColor)
            continue;
        // Joining one's own follower would close the chain into a loop.
        if (followsMe(r))
            continue;
        candidate = r;
        break;
    }
    if (!candidate)
        return;
    // Join at the tail of the candidate's column, never in its middle.
    Recruit* tail = candidate;
    // Steps to the follower of the current tail until there is none: if B follows A and C follows
    // B, candidate A leads to C.
    for (size_t steps = 0; steps <= game.teamList->recruits.size(); ++steps) {
        Recruit* next = nullptr;
        for (Recruit* r : game.teamList->recruits) {
            if (r->leader == tail) {
                next = r;
                break;
            }
        }
        if (!next)
            break;
        tail = next;
    }
    leader = tail;
    teamColor = tail->teamColor;
    aiState = AiState::Follow;
    splitFrom = nullptr;
}

// Copies aim and trigger at planning time only, so followers react with the delay of their
// interval. Swimmers still hold fire, because startShooting() refuses them.
void Recruit::shootWithLeader() {
    gun.aim = leader->gun.aim;
    if (leader->gun.firing)
        startShooting();
    else
        stopShooting();
}

// Aims at where the target stands now and does not track it until the next plan. Without a target
// the old aim remains and only the trigger is released.
void Recruit::shootIndependently() {
    Actor* target = Targetting::findNearestTarget(game, body.getPosition(), IndependentTargetRadius, *targetFilter);
    if (target) {
        gun.aim = target->getBody()->getPosition();
        startShooting();
    } else {
        stopShooting();
    }
}
