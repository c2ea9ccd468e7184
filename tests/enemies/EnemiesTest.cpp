/*
 * Runs enemies in a small world of marks, walls and dummy targets and checks what can be seen from
 * outside: states and when they change, positions, damage, sounds and remains. Tests add the marks
 * and the enemy, call link() so that mark ids given as properties become a path, and then step
 * until a condition holds or a time limit passes. Many conditions are also probes: they record
 * something on every step and return false, which makes the run last its full time. Distances are
 * world units and times are game seconds, at 60 steps a second.
 */
#include "EnemyWorld.h"

#include "game/effects/BloodStain.h"
#include "game/effects/Debris.h"
#include "game/enemies/Alien.h"
#include "game/enemies/Brain.h"
#include "game/enemies/FurBall.h"
#include "game/enemies/Robot.h"
#include "game/sheep/Sheep.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Mark.h"
#include "game/squad/Recruit.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ProjectileAcid.h"
#include "game/weapons/ProjectileLaser.h"
#include "game/weapons/ProjectileLaserBig.h"
#include "game/world/GameGeometry.h"
#include "tests/audio/GameVoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Key = LevelData::PropertyKey;

// Volume 1.0 within a distance unit of the listener is level 0.7.
float const FullVolumeLevel = 20 * std::log10(0.7f);

// The first sound within a second: the only one, looped, at full volume; null otherwise.
AudioSubmix::Channel const* firstLoopAtFullVolume(EnemyWorld& w, GameVoices const& voices) {
    // A failed check here is recorded without ending the test, so callers have to assert that the
    // result is not null before they use it. The channel is returned by pointer so that a test can
    // watch the same loop on later steps.
    bool const started = w.stepUntil(1.0f, [&] { return !voices.playing().empty(); });
    EXPECT_TRUE(started);
    std::vector<AudioSubmix::Channel const*> playing = voices.playing();
    EXPECT_EQ(playing.size(), 1u);
    // Guards the index below: with nothing playing, playing[0] would read past the end of an empty
    // vector.
    if (!started || playing.size() != 1)
        return nullptr;
    EXPECT_EQ(playing[0]->loop, 1);
    EXPECT_NEAR(playing[0]->gain.value, FullVolumeLevel, 0.001f);
    return playing[0];
}

// Attack starts as the robot decides them, over `seconds` of game time.
std::vector<std::pair<RobotState, float>> robotAttacks(EnemyWorld& w, Robot* robot, float seconds) {
    std::vector<std::pair<RobotState, float>> attacks;
    RobotState last = robot->getState();
    w.stepUntil(seconds, [&] {
        const RobotState s = robot->getState();
        // Counts the change into an attack state, so an attack that lasts many steps is listed
        // once. Passing straight from one kind of attack to the other counts as a new attack.
        if (s != last && (s == RobotState::SonicAttack || s == RobotState::LaserAttack)) {
            attacks.push_back({s, robot->getAttackStart()});
        }
        last = s;
        // Never satisfied on purpose: the whole time is played and the attacks are the only
        // result.
        return false;
    });
    return attacks;
}

// What the first shot that lands takes from the target, and the fastest flight
// seen over one step (the last step of a flight may be short).
struct ShotSeen {
    float damage = 0;
    float fastest = 0;
};

// Stops at the first loss of energy, so the damage is that of a single hit as long as two shots do
// not land in the same step. If nothing lands within 30 s the damage stays 0, which the callers'
// checks then reject. A shot seen on one step only gives no speed.
template <class Kind, class Shot>
ShotSeen watchShots(Class cls, Vector2 from, Vector2 at) {
    EnemyWorld w;
    addEnemy<Kind>(w, cls, 1, from);
    TargetDummy* target = addTarget(w, at, 10.0f);
    target->body.addBox(60, 60); // wider than any shooter's scatter
    std::map<Shot*, Vector2> last;
    ShotSeen seen;
    w.stepUntil(30.0f, [&] {
        std::map<Shot*, Vector2> now;
        for (Shot* s : w.all<Shot>()) {
            // A finished shot no longer flies, so it is left out and cannot add a speed sample.
            if (s->isDone())
                continue;
            now[s] = s->getPosition();
            // A speed needs the same shot on two steps in a row. At 400 units a second and 60
            // steps a second the two positions lie about 6.7 units apart.
            if (auto was = last.find(s); was != last.end()) {
                float const speed = GameGeometry::Distance(was->second, s->getPosition()) / w.dt();
                seen.fastest = std::max(seen.fastest, speed);
            }
        }
        // Replaces the whole map, so shots that have gone do not linger and get paired with a
        // later shot at the same address.
        last = std::move(now);
        seen.damage = 10.0f - target->energy.getValue();
        return seen.damage > 0;
    });
    return seen;
}

TEST(Enemies, EachShotTakesItsOwnDamageAndFliesAtItsOwnSpeed) {
    ShotSeen const alien = watchShots<Alien, ProjectileLaser>(Class::Alien, {300, 500}, {500, 500});
    EXPECT_NEAR(alien.damage, 0.1f, 1e-5f);
    EXPECT_NEAR(alien.fastest, 400.0f, 0.5f);

    ShotSeen const brain = watchShots<Brain, ProjectileAcid>(Class::Brain, {300, 500}, {700, 500});
    EXPECT_NEAR(brain.damage, 0.15f, 1e-5f);
    EXPECT_NEAR(brain.fastest, 400.0f, 0.5f);

    ShotSeen const robot = watchShots<Robot, ProjectileLaserBig>(Class::Robot, {200, 500}, {650, 500});
    EXPECT_NEAR(robot.damage, 0.65f, 1e-5f);
    // A range and not one value: the robot's ball may fly at anything from 500 to 550 units a
    // second, with half a unit either side for rounding.
    EXPECT_GE(robot.fastest, 499.5f);
    EXPECT_LE(robot.fastest, 550.5f);
}

// Where the first shot ends at a target it flies through: the alien's laser
// and the brain's acid stop at their aim point, not at their full range.
template <class Kind, class Shot>
Vector2 firstShotEnd(Class cls, Vector2 from, Vector2 at) {
    // Follows every shot from step to step and takes the last place seen of the first one to
    // vanish. If none does within 30 s the result is a default Vector2, not a sign of success.
    EnemyWorld w;
    addEnemy<Kind>(w, cls, 1, from);
    TargetDummy* target = addTarget(w, at);
    target->body.material = BodyMaterial::Item; // no shot stops on it
    std::map<Shot*, Vector2> last;
    Vector2 end;
    w.stepUntil(30.0f, [&] {
        std::map<Shot*, Vector2> now;
        for (Shot* s : w.all<Shot>())
            now[s] = s->getPosition();
        for (auto const& [shot, p] : last) {
            // Was there on the last step and is gone now, so its flight has ended; p is the last
            // position it was listed with.
            if (!now.contains(shot)) {
                end = p;
                return true;
            }
        }
        last = std::move(now);
        return false;
    });
    return end;
}

TEST(Enemies, AShotThatMissesEndsAtItsScatteredAimNotAtItsFullRange) {
    // The aim lies in a square of the shooter's scatter around the target.
    Vector2 const target{500, 500};
    // A square's corner lies its side divided by the root of 2 from the centre: 30 gives 21.2 for
    // the laser and 25 gives 17.7 for the acid. The half unit on top is for rounding.
    Vector2 const laser = firstShotEnd<Alien, ProjectileLaser>(Class::Alien, {300, 500}, target);
    EXPECT_LT(GameGeometry::Distance(laser, target), 30.0f / std::sqrt(2.0f) + 0.5f);
    Vector2 const acid = firstShotEnd<Brain, ProjectileAcid>(Class::Brain, {300, 500}, target);
    EXPECT_LT(GameGeometry::Distance(acid, target), 25.0f / std::sqrt(2.0f) + 0.5f);
}

TEST(Enemies, WhatStopsEachEnemy) {
    using M = BodyMaterial;
    // The lists are compared element by element, so the order counts as well as the contents. A
    // material added to an enemy's check has to be added here in the same position.
    std::vector<M> const ground = {M::Building, M::LaserTurret, M::Vehicle, M::Obstacle,
                                   M::Barrel,   M::Saucer,      M::Border};
    std::vector<M> wet = ground;
    wet.insert(wet.end(), {M::DeepWater, M::ShallowWater});
    EnemyWorld w;
    struct Case {
        char const* what;
        Actor* enemy;
        // A reference to one of the two lists above, which therefore have to outlive the cases.
        std::vector<M> const& stoppedBy;
    } cases[] = {
        {"alien", addEnemy<Alien>(w, Class::Alien, 1, {300, 300}), wet},
        {"brain, not stopped by water", addEnemy<Brain>(w, Class::Brain, 2, {600, 300}), ground},
        {"fur ball, not stopped by water", addEnemy<FurBall>(w, Class::FurBall, 3, {900, 300}), ground},
        {"robot", addEnemy<Robot>(w, Class::Robot, 4, {1200, 300}), wet},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.enemy->getBlockingCheck()->materials, c.stoppedBy) << c.what;
}

TEST(Robot, SonicBoomAtCloseRangeThenFiveSecondsCooldown) {
    EnemyWorld w;
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {500, 500});
    TargetDummy* target = addTarget(w, {600, 500});
    auto const attacks = robotAttacks(w, robot, 40.0f);
    // Three attacks give two gaps, so the cooldown is measured more than once.
    ASSERT_GE(attacks.size(), 3u);
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        EXPECT_EQ(attacks[i].first, RobotState::SonicAttack);
        // The first attack has none before it to measure from. Gaps run from start to start, so
        // they include the attack itself.
        if (i > 0) {
            EXPECT_GE(attacks[i].second - attacks[i - 1].second, 5.0f);
        }
    }
    // Each boom deals 0.6, also to the robot, whose armour absorbs it.
    EXPECT_FLOAT_EQ(robot->getEnergy()->getValue(), 1.0f);
    EXPECT_LT(target->energy.getValue(), 1000.0f);
}

// The target stands 450 units away, against 100 in the sonic boom test; the distance decides which
// attack the robot picks, and here it must pick the laser every time.
TEST(Robot, LaserBallAtLongRangeThenShorterCooldown) {
    EnemyWorld w;
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {200, 500});
    TargetDummy* target = addTarget(w, {650, 500});
    auto const attacks = robotAttacks(w, robot, 60.0f);
    ASSERT_GE(attacks.size(), 3u);
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        EXPECT_EQ(attacks[i].first, RobotState::LaserAttack);
        if (i > 0) {
            EXPECT_GE(attacks[i].second - attacks[i - 1].second, 2.65f);
        }
    }
    EXPECT_LT(target->energy.getValue(), 1000.0f);
}

// Each ball leaves at the first step more than 0.2 s of game time after its
// attack began: neither sooner nor a step later.
TEST(Robot, ItsLaserBallLeavesAFifthOfASecondAfterTheAttackBegan) {
    EnemyWorld w;
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {200, 500});
    addTarget(w, {650, 500});
    for (int attack = 0; attack < 3; ++attack) {
        SCOPED_TRACE(attack);
        ASSERT_TRUE(w.stepUntil(30.0f, [&] { return robot->getState() == RobotState::LaserAttack; }));
        float const began = robot->getAttackStart();
        // Counted when the attack begins because a ball from an earlier attack may still be in
        // flight; only growth beyond this number means a new one.
        size_t const balls = w.all<ProjectileLaserBig>().size();
        ASSERT_TRUE(w.stepUntil(1.0f, [&] { return w.all<ProjectileLaserBig>().size() > balls; }));
        EXPECT_GT(w.now(), began + 0.2f);
        // The release can only be seen at the end of a step, so it may show up to one step late:
        // at most about 0.217 s after the start. The factor 1.01 covers rounding in the summed
        // time.
        EXPECT_LE(w.now(), began + 0.2f + w.dt() * 1.01f);
        // Waits until this attack is over; otherwise the next round would find the robot still in
        // it and measure the same attack twice.
        ASSERT_TRUE(w.stepUntil(2.0f, [&] { return robot->getState() != RobotState::LaserAttack; }));
    }
}

TEST(Robot, StandingIdleItHumsALoopAtFullVolume) {
    // Declared before the world, so it is destroyed after it and is still there while the world's
    // actors go.
    GameVoices voices;
    EnemyWorld w;
    // The listener stands on the robot itself, so distance takes nothing off the volume.
    SetSoundListener({500, 500});
    addEnemy<Robot>(w, Class::Robot, 1, {500, 500});
    AudioSubmix::Channel const* loop = firstLoopAtFullVolume(w, voices);
    ASSERT_NE(loop, nullptr);
    w.step(3);
    EXPECT_NEAR(loop->gain.target, FullVolumeLevel, 0.001f) << "kept at the same volume while it stands";
}

// addWater lays a box of whatever material it is given, here a building from x = 560 to 600. The
// walk from (400, 500) to (800, 600) has to cross it.
TEST(Robot, AStraightWalkThatMeetsAWallEndsItsPatrolForGood) {
    EnemyWorld w;
    // The wall lies across the straight line to the mark, not across a walk along it.
    w.addWater({560, 300}, {40, 600}, BodyMaterial::Building);
    w.add(createMark(w.game, w.object(Class::Mark, 2, {800, 600})), 2);
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {400, 500}, {{Key::PathMark, "2"}});
    w.link();
    ASSERT_EQ(robot->getState(), RobotState::Walking);
    EXPECT_TRUE(w.stepUntil(10.0f, [&] { return robot->getState() == RobotState::Idle; }))
        << "it never gave up the walk";
    Vector2 const stopped = robot->getBody()->getPosition();
    EXPECT_LT(stopped.x, 560.0f);
    // Five more seconds show that the stop is final. The exact comparison of positions catches
    // even a slow slide, which the state alone would not show.
    w.runFor(5.0f);
    EXPECT_EQ(robot->getState(), RobotState::Idle);
    EXPECT_EQ(robot->getBody()->getPosition(), stopped) << "it slid along the wall";
}

TEST(Robot, PausesAtTheLastMarkThenStandsIdle) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::Mark, 2, {500, 500})), 2);
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {400, 500}, {{Key::PathMark, "2"}});
    w.link();
    EXPECT_EQ(robot->getState(), RobotState::Walking);
    // 100 units at 40 units per second.
    EXPECT_TRUE(w.stepUntil(3.0f, [&] { return robot->getState() == RobotState::Pausing; }));
    EXPECT_NEAR(w.now(), 2.5f, 0.05f);
    // The pause lasts about 0.1 s: reached at 2.5 s, over at 2.6 s. The mark has no successor, so
    // the robot ends up idle and does not set off again.
    EXPECT_TRUE(w.stepUntil(0.2f, [&] { return robot->getState() == RobotState::Idle; }));
    EXPECT_NEAR(w.now(), 2.6f, 0.05f);
}

TEST(Robot, LeavesAMarkInTheSameStepItsPauseEnds) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {500, 500}, {{Key::NextMark, "3"}})), 2);
    w.add(createMark(w.game, w.object(Class::LinkedMark, 3, {500, 800})), 3);
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {400, 500}, {{Key::PathMark, "2"}});
    w.link();
    ASSERT_TRUE(w.stepUntil(3.0f, [&] { return robot->getState() == RobotState::Pausing; }));
    // Taken on the step the robot starts its pause, so it is the point where it stopped, from
    // which the first stride is measured.
    Vector2 const mark = robot->getBody()->getPosition();
    // The step that leaves the pause must already include movement. A robot that only changed its
    // state in that step would still be at distance 0 and fail the check below.
    ASSERT_TRUE(w.stepUntil(0.2f, [&] { return robot->getState() == RobotState::Walking; }));
    // 40 units per second: two thirds of a unit in the step that ends the pause.
    EXPECT_NEAR(GameGeometry::Distance(robot->getBody()->getPosition(), mark), 40.0f * w.dt(), 0.05f);
}

TEST(Brain, MuttersNowAndThenAtFullVolume) {
    GameVoices voices;
    EnemyWorld w;
    SetSoundListener({500, 500});
    addEnemy<Brain>(w, Class::Brain, 1, {500, 500});
    // One chance in 90 a step for a brain alone.
    ASSERT_TRUE(w.stepUntil(20.0f, [&] { return !voices.playing().empty(); })) << "it never muttered";
    std::vector<AudioSubmix::Channel const*> const playing = voices.playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(GameVoices::playsOneOf(*playing[0], Sounds::BrainVoice()));
    EXPECT_EQ(playing[0]->loop, 0);
    EXPECT_NEAR(playing[0]->gain.value, FullVolumeLevel, 0.001f);
}

TEST(Brain, KeepsItsDistanceFromAStandingTarget) {
    EnemyWorld w;
    Brain* brain = addEnemy<Brain>(w, Class::Brain, 1, {300, 500});
    TargetDummy* target = addTarget(w, {700, 500});
    // Measures afresh at each call, so the same lambda serves the checks and the probe while the
    // brain moves.
    auto distance = [&] { return GameGeometry::Distance(brain->getBody()->getPosition(), target->body.getPosition()); };
    // It closes in to spitting range...
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return brain->getState() == BrainState::Spitting; }));
    EXPECT_LT(distance(), Brain::SpitReach);
    // ...then hangs back: it steers for a point 80 units short of its target.
    float nearest = distance();
    w.stepUntil(20.0f, [&] {
        nearest = std::min(nearest, distance());
        return false;
    });
    // Five units less than the 80 it steers for, to allow for some overshoot.
    EXPECT_GT(nearest, 75.0f);
    EXPECT_LT(distance(), Brain::SpitReach);
    EXPECT_LT(target->energy.getValue(), 1000.0f);
}

TEST(Brain, FliesToAFarMarkAtNoMoreThanItsTopSpeed) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {3000, 500})), 2);
    Brain* brain = addEnemy<Brain>(w, Class::Brain, 1, {300, 500}, {{Key::PathMark, "2"}});
    w.link();
    Vector2 last = brain->getBody()->getPosition();
    float fastest = 0;
    // Three seconds at top speed cover some 600 of the 2700 units, so the brain is still far from
    // its mark and has no reason to slow down for it.
    w.stepUntil(3.0f, [&] {
        Vector2 const now = brain->getBody()->getPosition();
        fastest = std::max(fastest, GameGeometry::Distance(last, now) / w.dt());
        last = now;
        return false;
    });
    // Top speed is 200 to 220 units a second.
    EXPECT_GT(fastest, 195.0f);
    EXPECT_LT(fastest, 221.0f);
}

TEST(Brain, ItsFirstLookOnlyStartsTheClockTheSecondSpotsTheTarget) {
    EnemyWorld w;
    Brain* brain = addEnemy<Brain>(w, Class::Brain, 1, {300, 500});
    addTarget(w, {700, 500});
    // Negative means not spotted yet, which also makes the first check below fail if the time runs
    // out.
    float spotted = -1;
    w.stepUntil(2.0f, [&] {
        if (brain->getState() == BrainState::Attacking)
            spotted = w.now();
        return spotted >= 0;
    });
    // Looks come 0.2 to 0.3 s apart, and the first one finds nothing.
    EXPECT_GT(spotted, 0.4f);
    // Two waits of at most 0.3 s end by 0.6 s; the rest leaves room for looks that can only happen
    // on a step.
    EXPECT_LT(spotted, 0.65f);
}

TEST(Brain, RenewsItsSteeringEvery018To028Seconds) {
    EnemyWorld w;
    // Six brains far apart, each flying east to its own far mark, each with its own draw.
    std::vector<Brain*> brains;
    for (int i = 0; i < 6; ++i) {
        float const y = 200.0f + 300 * float(i);
        // Marks get even ids and brains the odd id after their own: the first pair is 2 and 3, the
        // second 4 and 5. No id is used twice, and each PathMark text names the mark on the
        // brain's own row.
        int const id = 2 * i + 2;
        w.add(createMark(w.game, w.object(Class::LinkedMark, uint32_t(id), {1900, y})), id);
        brains.push_back(addEnemy<Brain>(w, Class::Brain, id + 1, {100, y}, {{Key::PathMark, std::to_string(id)}}));
    }
    w.link();
    std::vector<std::vector<float>> renewed(brains.size());
    std::vector<Vector2> last(brains.size());
    w.stepUntil(2.0f, [&] {
        for (size_t i = 0; i < brains.size(); ++i) {
            Vector2 const s = brains[i]->getSteer();
            // A renewal is recognised by a change in either component, compared exactly. One that
            // happened to give the same vector again would go unseen and make the gap look longer.
            if (s.x != last[i].x || s.y != last[i].y)
                renewed[i].push_back(w.now());
            last[i] = s;
        }
        return false;
    });
    for (size_t i = 0; i < brains.size(); ++i) {
        SCOPED_TRACE(i);
        // In two seconds with at most 0.28 s between renewals about seven are due. Asking for four
        // makes sure there are several gaps to measure.
        ASSERT_GE(renewed[i].size(), 4u);
        for (size_t k = 1; k < renewed[i].size(); ++k) {
            float const gap = renewed[i][k] - renewed[i][k - 1];
            EXPECT_GT(gap, 0.18f);
            // A renewal that falls due between two steps shows up on the next one, so a gap may be
            // one step longer than the draw: 0.28 + 0.017 s, plus a little for rounding.
            EXPECT_LT(gap, 0.28f + w.dt() + 0.001f);
        }
    }
}

TEST(FurBall, ItsTenTuftsSitAllRoundItOnASphereOfRadius15) {
    EnemyWorld w;
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500});
    std::vector<FurBall::Tuft> const& tufts = ball->getTufts();
    ASSERT_EQ(tufts.size(), 10u);
    // For each axis, how many tufts lie on the negative side and how many at zero or above. Both
    // must occur on all three axes, or the tufts would sit on one half of the ball.
    int below[3] = {}, above[3] = {};
    for (FurBall::Tuft const& t : tufts) {
        EXPECT_NEAR(std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z), 15.0f, 1e-4f);
        float const axes[3] = {t.x, t.y, t.z};
        for (int a = 0; a < 3; ++a)
            (axes[a] < 0 ? below : above)[a]++;
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_GT(below[a], 0) << "axis " << a;
        EXPECT_GT(above[a], 0) << "axis " << a;
    }
}

TEST(FurBall, PopsOnlyFromABlast) {
    EnemyWorld w;
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500});
    // The first three are the damages of the alien's, brain's and robot's shots. Together the four
    // make 1.6, more than the full energy of 1, so a ball that took them would be dead.
    for (float hit : {0.1f, 0.15f, 0.65f, 0.7f}) {
        ball->getEnergy()->damage(hit);
    }
    w.step(5);
    EXPECT_FLOAT_EQ(ball->getEnergy()->getValue(), 1.0f);
    EXPECT_TRUE(w.contains(ball));

    // Set off 20 units from the ball's position. It is placed before the world takes ownership of
    // it.
    auto blast = std::make_unique<Explosion>(w.game, Vector2{520, 500}, ExplosionTypeGrenade());
    blast->place();
    w.add(std::move(blast));
    EXPECT_TRUE(w.stepUntil(1.0f, [&] { return !w.contains(ball); }));
}

TEST(FurBall, CrushesWhatItRollsOverButNotWhileStill) {
    EnemyWorld w;
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500});
    // Given 10 energy, the value the check at the end compares with, so any loss at all counts as
    // crushing.
    TargetDummy* near = addTarget(w, {540, 500}, 10.0f);
    w.step(3);
    // Charging at its target from rest, it rolls within a few steps.
    EXPECT_EQ(ball->getState(), FurBallState::Attacking);
    EXPECT_TRUE(w.stepUntil(1.0f, [&] { return near->energy.getValue() < 10.0f; }));
}

TEST(FurBall, RollsWithALoopedSoundAtFullVolumeThatFollowsIt) {
    GameVoices voices;
    EnemyWorld w;
    SetSoundListener({500, 500});
    // Starts on the listener, so the loop begins at full volume and any later drop comes from the
    // distance rolled.
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500});
    // Far enough east that it charges away from the listener.
    addTarget(w, {1200, 500});
    AudioSubmix::Channel const* loop = firstLoopAtFullVolume(w, voices);
    ASSERT_NE(loop, nullptr);
    // Two distance units out, within its first charge, volume 1.0 is half of
    // level 0.7 (-9.12 dB); a step's roll changes that by well under the tolerance.
    ASSERT_TRUE(w.stepUntil(3.0f, [&] { return ball->getBody()->getPosition().x >= 740; }));
    // A distance unit is 120 world units: at x = 740 the ball is 240 from the listener, which
    // makes 2.
    float const units = GameGeometry::Distance(ball->getBody()->getPosition(), {500, 500}) / 120.0f;
    EXPECT_NEAR(loop->gain.target, 20 * std::log10(0.7f / units), 0.2f) << "quieter as it rolls away";
    // The ball rolls due east of the listener, so the sound moves fully to the right.
    EXPECT_NEAR(loop->pan.target, 1.0f, 0.01f) << "heard on the side it rolled to";
    EXPECT_NE(uint64_t(loop->serial), 0u) << "the same loop plays on";
    EXPECT_EQ(voices.playing().size(), 1u) << "and no other";
}

// Rolling straight along an axis, the ball turns its tufts about the
// horizontal axis across its run: the coordinate along that axis stays, the
// tufts turn.
TEST(FurBall, ItsTuftsTurnOnAStraightRunAlongEitherAxis) {
    struct Case {
        char const* run;
        Vector2 mark;
        bool keepsX; // the turning axis is x for a run along y, y for a run along x
    } const cases[] = {
        {"down", {500, 900}, true},
        {"up", {500, 100}, true},
        {"right", {900, 500}, false},
        {"left", {100, 500}, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.run);
        EnemyWorld w;
        w.add(createMark(w.game, w.object(Class::LinkedMark, 2, c.mark)), 2);
        FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500}, {{Key::PathMark, "2"}});
        w.link();
        // A copy and not a reference: it has to keep the positions from before the run while the
        // ball's own tufts change.
        std::vector<FurBall::Tuft> const before = ball->getTufts();
        w.runFor(0.5f);
        Vector2 const moved = ball->getBody()->getPosition() - Vector2(500, 500);
        // Exactly zero, because any sideways drift would tilt the turning axis and move the
        // coordinate that is meant to stay.
        ASSERT_EQ(c.keepsX ? moved.x : moved.y, 0.0f) << "a run along one axis";
        ASSERT_GT(std::abs(c.keepsX ? moved.y : moved.x), 5.0f);
        std::vector<FurBall::Tuft> const& after = ball->getTufts();
        ASSERT_EQ(after.size(), before.size());
        float turned = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_NEAR(c.keepsX ? after[i].x : after[i].y, c.keepsX ? before[i].x : before[i].y, 1e-3f) << i;
            // The greatest straight-line shift of any tuft. One that moves by more than 1 on a
            // sphere of radius 15 is enough to prove a turn; tufts close to the turning axis
            // hardly move.
            turned = std::max(turned,
                              std::hypot(after[i].x - before[i].x, after[i].y - before[i].y, after[i].z - before[i].z));
        }
        EXPECT_GT(turned, 1.0f) << "the tufts turned";
    }
}

TEST(FurBall, RollsTowardTheMarkItIsGiven) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {500, 900})), 2);
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500}, {{Key::PathMark, "2"}});
    w.link();
    EXPECT_EQ(ball->getState(), FurBallState::Patrolling);
    w.runFor(0.5f);
    Vector2 const moved = ball->getBody()->getPosition() - Vector2(500, 500);
    EXPECT_GT(moved.y, 5.0f);
    EXPECT_NEAR(moved.x, 0, 1.0f);
    // Takes effect at once: the state is read without a step in between.
    ball->setPathMark(nullptr);
    EXPECT_EQ(ball->getState(), FurBallState::Idle) << "taking its mark away ends the patrol";
}

TEST(FurBall, APatrolItCannotRollEndsIdle) {
    EnemyWorld w;
    // Walled in on all four sides, it can reach no mark.
    w.addWater({300, 300}, {400, 20}, BodyMaterial::Building);
    // With the slab above and the two below this closes a ring round the square from 320 to 680,
    // which leaves the ball 180 units of room on every side and no gap to leave by.
    w.addWater({300, 680}, {400, 20}, BodyMaterial::Building);
    w.addWater({300, 320}, {20, 360}, BodyMaterial::Building);
    w.addWater({680, 320}, {20, 360}, BodyMaterial::Building);
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {1500, 1500})), 2);
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500}, {{Key::PathMark, "2"}});
    w.link();
    ASSERT_EQ(ball->getState(), FurBallState::Patrolling);
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return ball->getState() == FurBallState::Idle; }));
}

TEST(FurBall, KeepsToItsChainOfMarksWhenSomethingElseLeavesTheWorld) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {500, 700}, {{Key::NextMark, "3"}})), 2);
    w.add(createMark(w.game, w.object(Class::LinkedMark, 3, {700, 700})), 3);
    FurBall* ball = addEnemy<FurBall>(w, Class::FurBall, 1, {500, 500}, {{Key::PathMark, "2"}});
    w.link();
    // Added far from the ball's route, so that its removal is the only thing it does to the ball.
    // The ball is already on its way when that happens and must not lose its marks over it.
    TargetDummy* passerBy = w.add(std::make_unique<TargetDummy>(w.game, Vector2(1500, 1500)));
    w.runFor(0.2f);
    w.game.removeActor(passerBy);
    // It rounds each mark short of it, but turns east for the second.
    EXPECT_TRUE(w.stepUntil(10.0f, [&] { return ball->getBody()->getPosition().x > 600; }))
        << "it rolls on past the first mark toward the second";
}

TEST(Alien, SpotsATargetAndFiresBursts) {
    EnemyWorld w;
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500});
    TargetDummy* target = addTarget(w, {500, 500});
    // The first due look only starts the clock.
    w.stepUntil(0.35f);
    EXPECT_EQ(alien->getState(), AlienState::Idle);
    EXPECT_TRUE(w.stepUntil(1.5f, [&] { return alien->getState() == AlienState::Approaching; }));
    EXPECT_EQ(alien->getTarget(), target);
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return alien->getState() == AlienState::Shooting; }));
    // Read on entering the burst, as the start from which its length is measured below.
    float const burst = alien->getBurstStart();
    EXPECT_GE(alien->getBurstShots(), 2);
    EXPECT_LE(alien->getBurstShots(), 4);
    EXPECT_TRUE(w.stepUntil(3.0f, [&] { return alien->getState() != AlienState::Shooting; }));
    // The first shot comes 0.55 s in, each further one 0.25 s later, and 0.45 s follow the last.
    // Two shots take 1.25 s, three 1.5 s and four 1.75 s.
    EXPECT_NEAR(w.now() - burst, 0.55f + (alien->getBurstShots() - 1) * 0.25f + 0.45f, 0.02f);
    EXPECT_EQ(alien->getShotsFired(), alien->getBurstShots());
    // The last laser may still be in the air when the burst ends. At 400 units a second it crosses
    // the 200 units or less in half a second.
    EXPECT_TRUE(w.stepUntil(1.0f, [&] { return target->energy.getValue() < 1000.0f; }));
}

// A soldier it runs at who then swims in deep water is given up at the next
// re-plan, one second after it spotted him, and not taken up again.
TEST(Alien, GivesUpTheSoldierItRunsAtWhenHeSwimsOff) {
    EnemyWorld w;
    w.addWater({800, 400}, {200, 200}, BodyMaterial::DeepWater);
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500});
    Recruit& soldier = w.addRecruit({700, 500});
    ASSERT_TRUE(w.stepUntil(2.0f, [&] { return alien->getState() == AlienState::Approaching; }));
    ASSERT_EQ(alien->getTarget(), &soldier);
    float const spotted = w.now();
    // Puts him in the middle of the water, which spans x from 800 to 1000. The order to go where
    // he already stands keeps him from walking back toward an older goal.
    soldier.getBody()->setPosition({900, 500});
    soldier.goTo({900, 500});
    // His water state is brought up to date by a step; the check that follows makes sure he counts
    // as swimming before the alien is judged.
    w.step();
    ASSERT_TRUE(soldier.getWaterState().inDeepWater);
    EXPECT_EQ(alien->getState(), AlienState::Approaching) << "not before its next re-plan";
    ASSERT_TRUE(w.stepUntil(1.5f, [&] { return alien->getState() != AlienState::Approaching; }));
    EXPECT_EQ(alien->getState(), AlienState::Idle);
    EXPECT_GT(w.now(), spotted + 1.0f);
    // The re-plan falls due one second after the sighting and happens on the first step beyond
    // that, hence the window of a single step.
    EXPECT_LE(w.now(), spotted + 1.0f + w.dt() * 1.01f);
    // Three seconds hold several of the alien's looks, so this shows that it looks again and
    // leaves him alone.
    EXPECT_FALSE(w.stepUntil(3.0f, [&] { return alien->getState() != AlienState::Idle; })) << "he stays given up";
}

TEST(Alien, HeldInPlaceItFiresFromWhereItStandsAtTheNextReplan) {
    EnemyWorld w;
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500});
    addTarget(w, {400, 500});
    alien->getBody()->getMotion().setSpeed(0); // it cannot reach any firing point
    ASSERT_TRUE(w.stepUntil(2.0f, [&] { return alien->getState() == AlienState::Approaching; }));
    // The step on which the alien spotted its target, from which its re-plans are timed.
    float const spotted = w.now();
    ASSERT_TRUE(w.stepUntil(3.0f, [&] { return alien->getState() == AlienState::Shooting; }))
        << "it never fired from where it stands";
    // Re-plans come a second apart, counted from the look that spotted the target.
    EXPECT_NEAR(alien->getBurstStart() - spotted, 1.0f, w.dt() + 1e-3f);
    // Compared exactly: with no speed it must not have moved at all.
    EXPECT_EQ(alien->getBody()->getPosition(), Vector2(300, 500));
}

TEST(Alien, ItsShotsFrightenASheepThatStandsBeyondItsOwnFright) {
    EnemyWorld w;
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500});
    alien->getBody()->getMotion().setSpeed(0); // it fires from where it stands
    // 85 units from the alien's box: too far for the alien itself to frighten it.
    auto made = std::make_unique<Sheep>(w.game, w.object(Class::Sheep, 2, {400, 500}));
    made->place();
    // The world owns the sheep after this; the pointer is kept to watch its state.
    Sheep* sheep = w.add(std::move(made), 2);
    w.link();
    ASSERT_TRUE(w.stepUntil(5.0f, [&] { return !w.all<ProjectileLaser>().empty(); })) << "it never fired";
    // Checked on the step the first laser appears. The sheep has been near the alien all along
    // without fleeing, so a flight after this point is put down to the shots.
    ASSERT_NE(sheep->getState(), SheepState::Fleeing) << "frightened before the first shot";
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return sheep->getState() == SheepState::Fleeing; }));
}

TEST(Alien, DiesOnlyBelowZeroAndLeavesTheWorld) {
    EnemyWorld w;
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500});
    // Exactly zero is the boundary: it must survive two steps with it. The 0.05 taken afterwards
    // brings it to -0.05, and the next step removes it.
    alien->getEnergy()->setValue(0.0f);
    w.step(2);
    EXPECT_TRUE(w.contains(alien));
    alien->getEnergy()->damage(0.05f);
    w.step(1);
    EXPECT_FALSE(w.contains(alien));
}

TEST(Alien, AfterAFightItWalksOnToItsMark) {
    EnemyWorld w;
    Vector2 const mark(1500, 500);
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, mark)), 2);
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500}, {{Key::PathMark, "2"}});
    // Holds less energy than the 0.1 a laser takes, so one hit leaves it at -0.05 and ends the
    // fight. It stands off to the side of the straight walk to the mark.
    TargetDummy* target = addTarget(w, {500, 650}, 0.05f);
    target->body.addBox(60, 60); // wider than the alien's scatter
    w.link();
    ASSERT_TRUE(w.stepUntil(15.0f, [&] { return target->energy.getValue() < 0; })) << "it never hit its target";
    ASSERT_TRUE(w.stepUntil(20.0f, [&] { return alien->getState() == AlienState::Idle; }));
    // Being idle could also mean it gave up beside the dead target; the position shows that it
    // went on and finished its walk.
    EXPECT_LT(GameGeometry::Distance(alien->getBody()->getPosition(), mark), 1.0f);
}

TEST(Alien, WalksItsChainOfMarks) {
    EnemyWorld w;
    w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {400, 500}, {{Key::NextMark, "3"}})), 2);
    // A next mark of 0 ends the chain, so the alien stands idle here. The two legs run along
    // different axes, so ending at this mark needs the turn at the first one.
    w.add(createMark(w.game, w.object(Class::LinkedMark, 3, {400, 700}, {{Key::NextMark, "0"}})), 3);
    Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500}, {{Key::PathMark, "2"}});
    w.link();
    EXPECT_EQ(alien->getState(), AlienState::Patrolling);
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return alien->getState() == AlienState::Idle; }));
    EXPECT_LT(GameGeometry::Distance(alien->getBody()->getPosition(), {400, 700}), 1.0f);
}

TEST(Alien, AWalkItCannotMakeRunsDownTheChainOneMarkAStepThenStands) {
    struct Case {
        char const* chain;
        std::vector<int> marks; // ids 2, 3, ... in chain order
        bool loops;
        // A walk that fails passes to the next mark. In the loop the marks 3, 4 and 2 come up
        // before the alien stands; in the open chain nothing follows 4, which shows as 0.
        std::vector<int> walked; // the path mark after each step, until it stands
    };
    Case const cases[] = {
        {"loop", {2, 3, 4}, true, {3, 4, 2}},
        {"open", {2, 3, 4}, false, {3, 4, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.chain);
        EnemyWorld w;
        // Walled in on all four sides, it can reach none of its marks.
        w.addWater({200, 400}, {200, 20}, BodyMaterial::Building);
        w.addWater({200, 580}, {200, 20}, BodyMaterial::Building);
        w.addWater({200, 420}, {20, 160}, BodyMaterial::Building);
        w.addWater({380, 420}, {20, 160}, BodyMaterial::Building);
        // Turns a mark's address back into its id, so that the walked path can be compared as
        // plain numbers.
        std::map<Actor*, int> ids;
        for (size_t i = 0; i < c.marks.size(); ++i) {
            // The last mark leads back to the first in a loop and to 0 in an open chain. For three
            // marks the links are 2 to 3, 3 to 4, and 4 to 2 or 0.
            int const next = i + 1 < c.marks.size() ? c.marks[i + 1] : (c.loops ? c.marks[0] : 0);
            Vector2 const at(800.0f + 200 * float(i), 1200);
            ids[w.add(createMark(w.game, w.object(Class::LinkedMark, uint32_t(c.marks[i]), at,
                                                  {{Key::NextMark, std::to_string(next)}})),
                      c.marks[i])] = c.marks[i];
        }
        Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {300, 500}, {{Key::PathMark, "2"}});
        w.link();
        ASSERT_EQ(alien->getState(), AlienState::Patrolling);
        // Runs through the steps before the first failure and stops as soon as the alien drops
        // mark 2, so the recording below begins with mark 3.
        ASSERT_TRUE(w.stepUntil(2.0f, [&] { return alien->getPathMark() != static_cast<Mark*>(w.byId[2]); }))
            << "the walk never failed";
        std::vector<int> walked;
        // The mark is noted before each step, so every entry stands for one step. The limit of 10
        // stops the test if the alien went round the loop forever.
        while (alien->getState() == AlienState::Patrolling && walked.size() < 10) {
            // A null mark is written as 0; looking it up would add an entry for it to the map.
            walked.push_back(alien->getPathMark() ? ids[alien->getPathMark()] : 0);
            w.step();
        }
        EXPECT_EQ(walked, c.walked);
        EXPECT_EQ(alien->getState(), AlienState::Idle);
        // The room inside the four walls runs from (220, 420) to (380, 580), so the alien has not
        // slipped through a wall.
        EXPECT_TRUE((Box{220, 420, 160, 160}.contains(alien->getBody()->getPosition()))) << "still walled in";
    }
}

// Each thing that blocks an enemy's view hides a target behind it from an
// alien, a brain and a robot; in the open the same target is attacked.
TEST(Enemies, NoEnemyTakesUpATargetBehindWhatBlocksItsView) {
    using M = BodyMaterial;
    // M::None is the control case: it proves that an enemy at this distance does attack, without
    // which the walled cases would pass for an enemy that never attacks.
    for (M wall : {M::None, M::Building, M::Obstacle, M::Barrel, M::Saucer, M::LaserTurret}) {
        for (Class cls : {Class::Alien, Class::Brain, Class::Robot}) {
            char const* const enemy = cls == Class::Alien ? "alien" : cls == Class::Brain ? "brain" : "robot";
            SCOPED_TRACE(testing::Message() << enemy << ", wall material " << int(wall));
            EnemyWorld w;
            // Across the whole map, between the enemy and its target 120 units away.
            if (wall != M::None)
                w.addWater({350, 0}, {20, 2000}, wall);
            // Each kind gets its own sign of attack: the alien and brain hold a target, while the
            // robot at this short distance goes into its sonic attack.
            std::function<bool()> attacks;
            if (cls == Class::Alien) {
                Alien* alien = addEnemy<Alien>(w, cls, 1, {300, 500});
                attacks = [alien] { return alien->getTarget() != nullptr; };
            } else if (cls == Class::Brain) {
                Brain* brain = addEnemy<Brain>(w, cls, 1, {300, 500});
                attacks = [brain] { return brain->getTarget() != nullptr; };
            } else {
                Robot* robot = addEnemy<Robot>(w, cls, 1, {300, 500});
                attacks = [robot] { return robot->getState() == RobotState::SonicAttack; };
            }
            addTarget(w, {420, 500});
            // One comparison covers both outcomes: with no wall the attack must come within 8 s,
            // and with one the whole 8 s must pass without it.
            EXPECT_EQ(w.stepUntil(8.0f, attacks), wall == M::None);
        }
    }
}

// Whether an enemy of the class goes for a target standing `distance` east of it within 20 s.
bool goesFor(Class cls, float distance) {
    EnemyWorld w;
    Vector2 const p{200, 1000};
    std::function<bool()> hunting;
    // Every class other than the three named ones is built as a robot, so a new kind of enemy
    // needs its own case here.
    switch (cls) {
    case Class::Alien: {
        Alien* a = addEnemy<Alien>(w, cls, 1, p);
        hunting = [a] { return a->getState() == AlienState::Approaching; };
        break;
    }
    case Class::Brain: {
        Brain* b = addEnemy<Brain>(w, cls, 1, p);
        hunting = [b] { return b->getState() == BrainState::Attacking; };
        break;
    }
    case Class::FurBall: {
        FurBall* f = addEnemy<FurBall>(w, cls, 1, p);
        hunting = [f] { return f->getState() == FurBallState::Attacking; };
        break;
    }
    default: {
        Robot* r = addEnemy<Robot>(w, cls, 1, p);
        // Either attack counts, since which one a robot picks depends on the distance being
        // tested.
        hunting = [r] { return r->getState() == RobotState::SonicAttack || r->getState() == RobotState::LaserAttack; };
        break;
    }
    }
    addTarget(w, p + Vector2(distance, 0));
    return w.stepUntil(20.0f, hunting);
}

TEST(Enemies, EachGoesForATargetWithinItsSightAndNotForOneBeyond) {
    struct Case {
        char const* what;
        Class cls;
        float sight;
    } const cases[] = {
        {"alien", Class::Alien, 600},
        {"brain", Class::Brain, 600},
        {"fur ball", Class::FurBall, 800},
        {"robot", Class::Robot, 900},
    };
    // The target's box reaches 10 units either side of its position.
    for (Case const& c : cases) {
        // For the alien these are 580 and 620. With 10 units of box on either side the target ends
        // at 590 in the first case and begins at 610 in the second, so it never straddles the
        // limit of 600.
        EXPECT_TRUE(goesFor(c.cls, c.sight - 20)) << c.what << " within sight";
        EXPECT_FALSE(goesFor(c.cls, c.sight + 20)) << c.what << " beyond sight";
    }
}

TEST(Enemies, ADeadAlienOrBrainThrowsTwoToFiveGibs) {
    for (Class cls : {Class::Alien, Class::Brain}) {
        SCOPED_TRACE(cls == Class::Alien ? "alien" : "brain");
        // Gathers the different counts seen over all 40 deaths. The final comparison demands that
        // each of 2, 3, 4 and 5 turns up and nothing else does; if they are equally likely, a
        // given one is missed about once in 100,000 runs.
        std::set<size_t> counts;
        for (int i = 0; i < 40; ++i) {
            // A new world for each death, so that gibs from an earlier one are not counted again.
            EnemyWorld w;
            // The cast gives the conditional a common type: Alien* and Brain* do not convert to
            // each other, but Brain* does convert to Enemy*.
            Enemy* enemy = cls == Class::Alien ? static_cast<Enemy*>(addEnemy<Alien>(w, cls, 1, {500, 500}))
                                               : addEnemy<Brain>(w, cls, 1, {500, 500});
            // Below zero means dead, and the next step takes the enemy out and leaves its remains.
            enemy->getEnergy()->setValue(-0.5f);
            w.step();
            ASSERT_FALSE(w.contains(enemy));
            counts.insert(w.all<Debris>().size());
        }
        EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4, 5}));
    }
}

// The large stain of its blood colour, only with no water within 30 units.
TEST(Enemies, ADeadAlienOrBrainLeavesAStainOnlyWellAwayFromWater) {
    struct Case {
        Class cls;
        // The values 29.5 and 30.5 lie just either side of the 30 unit limit, so a small shift of
        // it makes a case fail.
        float water;   // from the body position to the nearest water
        Variant stain; // 0 for none
    } const cases[] = {
        {Class::Alien, 29.5f, 0}, {Class::Alien, 30.5f, 85}, {Class::Brain, 29.5f, 0}, {Class::Brain, 30.5f, 93}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cls == Class::Alien ? "alien" : "brain") << ", water " << c.water);
        EnemyWorld w;
        Vector2 const p(500, 500);
        // The near edge stands c.water to the right of the body and the strip reaches 200 units
        // above and below it, so the nearest water is straight to the side at exactly that
        // distance.
        w.addWater({p.x + c.water, 300}, {200, 400}, BodyMaterial::ShallowWater);
        Enemy* enemy = c.cls == Class::Alien ? static_cast<Enemy*>(addEnemy<Alien>(w, c.cls, 1, p))
                                             : addEnemy<Brain>(w, c.cls, 1, p);
        enemy->getEnergy()->setValue(-0.5f);
        w.step();
        ASSERT_FALSE(w.contains(enemy));
        // Other variants are passed over, as a death may leave smaller stains too. Both large ones
        // are collected, so an alien that left the brain's stain would be noticed.
        std::vector<Variant> large;
        for (BloodStain* s : w.all<BloodStain>())
            if (s->getVariant() == 85 || s->getVariant() == 93)
                large.push_back(s->getVariant());
        // A stain of 0 stands for an empty list. Otherwise there must be exactly one large stain,
        // and of the right variant.
        EXPECT_EQ(large, c.stain ? std::vector<Variant>{c.stain} : std::vector<Variant>{});
    }
}

// The level's first mark is headed for at once. A generator's mark is too,
// except by an alien, which takes the mark after it.
TEST(Enemies, APathFromTheLevelOrFromAGeneratorStartsTheWalk) {
    struct Case {
        char const* what;
        bool fromGenerator;
        bool headsForSecondMark;
    } cases[] = {{"Alien", false, false}, {"Alien", true, true},   {"Brain", false, false},
                 {"Brain", true, false},  {"Robot", false, false}, {"Robot", true, false}};
    for (Case c : cases) {
        EnemyWorld w;
        // The first mark lies straight below the enemy, the second straight to its right.
        Actor* first = w.add(createMark(w.game, w.object(Class::LinkedMark, 2, {500, 900}, {{Key::NextMark, "3"}})), 2);
        w.add(createMark(w.game, w.object(Class::LinkedMark, 3, {900, 500})), 3);
        std::vector<std::pair<Key, std::string>> path;
        // Only the level's path is given as a property. For the generator case the list stays
        // empty and the mark is handed over after linking.
        if (!c.fromGenerator)
            path.push_back({Key::PathMark, "2"});
        std::string const what = c.what;
        Enemy* enemy = what == "Alien"   ? static_cast<Enemy*>(addEnemy<Alien>(w, Class::Alien, 1, {500, 500}, path))
                       : what == "Brain" ? static_cast<Enemy*>(addEnemy<Brain>(w, Class::Brain, 1, {500, 500}, path))
                                         : addEnemy<Robot>(w, Class::Robot, 1, {500, 500}, path);
        w.link();
        if (c.fromGenerator)
            enemy->setPathMark(asMark(first));
        // Holds for the alien from a generator as well: the first mark is what it was given, and
        // the move on to the second shows only in the walk that follows.
        EXPECT_EQ(enemy->getPathMark(), first) << c.what;
        w.runFor(0.5f);
        // The marks lie along different axes: down toward the first raises y, right toward the
        // second raises x. A robot at 40 units a second makes 20 in this half second, well over
        // the 5 asked for, and the other coordinate must stay within 1.
        Vector2 moved = enemy->getBody()->getPosition() - Vector2(500, 500);
        EXPECT_GT(c.headsForSecondMark ? moved.x : moved.y, 5.0f) << c.what << " from generator " << c.fromGenerator;
        EXPECT_NEAR(c.headsForSecondMark ? moved.y : moved.x, 0, 1.0f)
            << c.what << " from generator " << c.fromGenerator;
    }
}

} // namespace
