/*
 * Plays small scenes with one to eight soldiers and checks how squads form, follow, split and
 * change hands, and how soldiers walk, aim, fire and sound. A test places its soldiers, sets up a
 * column with follow() or lets the soldiers find each other, gives control to one of them and
 * steps the world. The distances and times are chosen to lie just on either side of the limits
 * under test. Two of the footstep tests need the voices or the sound bank, and the badge test sets
 * the real-time clock by hand.
 */
#include "Common/Realtime.h"
#include "Common/platform/SampleRate.h"
#include "game/data/SoundTable.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/units/PlayerController.h"
#include "game/world/GameGeometry.h"
#include "game/world/PathFindingAgent.h"
#include "tests/audio/GameVoices.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Makes follower walk behind leader in leader's squad.
void follow(Recruit& follower, Recruit& leader) {
    // Sets leader, colour and state together, so the column is complete at once and the test need
    // not wait for the soldiers to join by themselves.
    follower.setLeader(&leader);
    follower.setTeamColor(leader.getTeamColor());
    follower.setAiState(Recruit::AiState::Follow);
}

}

TEST(TeamList, ColoursRunOutAfterSixSquads) {
    TestWorld w;
    std::vector<Recruit*> squads;
    // The soldiers stand 400 units apart, too far to join, so each is a squad of its own and asks
    // for its own colour.
    for (int i = 0; i < 7; ++i)
        squads.push_back(&w.addRecruit({100.0f + 400 * i, 100}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(squads[size_t(i)]->getTeamColor(), i + 1);
    // Colours 1 to 6 are taken, and the seventh squad gets 0, which several squads may share.
    EXPECT_EQ(squads[6]->getTeamColor(), 0);
    Recruit& late = w.addRecruit({100, 3000});
    EXPECT_EQ(late.getTeamColor(), 0);
    EXPECT_EQ(late.getGroup().size(), 2u);                       // colour 0 counts as one group
    EXPECT_EQ(w.game.teamList->getUnusedColor(squads[2], 3), 3); // only itself uses the wish
    // Colour 4 belongs to the next soldier's squad, so the wish is refused. The only colour no
    // other squad uses is 3, its own.
    EXPECT_EQ(w.game.teamList->getUnusedColor(squads[2], 4), 3);
}

TEST(Squad, SoldiersStartingCloseFormOneColumn) {
    TestWorld w;
    std::vector<Recruit*> r;
    for (int i = 0; i < 4; ++i)
        r.push_back(&w.addRecruit({500.0f + 30 * i, 500}));
    // The soldiers stand 30 units apart, and this is time enough for all of them to find a leader.
    w.runFor(2.5f);
    int heads = 0;
    for (Recruit* s : r) {
        heads += s->getLeader() == nullptr;
        EXPECT_EQ(s->getTeamColor(), r[0]->getTeamColor());
    }
    EXPECT_EQ(heads, 1);
    Recruit* head = w.game.teamList->getLeader(r[0]->getTeamColor());
    ASSERT_NE(head, nullptr);
    // Every soldier reaches the head through its leaders, each joined at a tail.
    for (Recruit* s : r) {
        Recruit* up = s;
        // The limit of 4 keeps a ring of leaders from looping forever. In a proper column of four
        // the last soldier is only three links from the head.
        for (int steps = 0; up->getLeader() && steps < 4; ++steps)
            up = up->getLeader();
        EXPECT_EQ(up, head);
    }
    EXPECT_EQ(head->getGroup().size(), 4u);
}

TEST(Squad, AFollowerWalksToFortyUnitsShortOfAFarLeader) {
    struct Case {
        float behind;
        float goalY;
    } cases[] = {{100, 540}, {80, 580}};
    for (Case const& c : cases) {
        TestWorld w;
        Recruit& leader = w.addRecruit({500, 500});
        Recruit& f = w.addRecruit({500, 500 + c.behind});
        follow(f, leader);
        // Called directly and without a step, so the goal read below comes from this one plan.
        // From y 600 the follower heads for 540, 40 short of the leader at 500; from 580 it is
        // close enough and keeps its own place as the goal.
        f.followLeader();
        EXPECT_NEAR(f.getAgent().getGoal().y, c.goalY, 1e-3f) << c.behind;
    }
}

TEST(Squad, AFollowerPlansItsPlaceOncePerItsRanksInterval) {
    struct Case {
        RecruitRank rank;
        float interval; // s
    } cases[] = {{0, 0.4f}, {3, 0.28f}, {6, 0.22f}};
    for (Case const& c : cases) {
        SCOPED_TRACE(int(c.rank));
        TestWorld w;
        Recruit& leader = w.addRecruit({500, 500});
        Recruit& f = w.addRecruit({500, 600}, c.rank);
        follow(f, leader);
        w.control(leader);
        w.step();
        leader.goTo({3500, 500});
        // The leader walks on, so every plan moves the follower's goal.
        std::vector<float> plans;
        Vector2 goal = f.getAgent().getGoal();
        // The function given here returns false each time, so the world runs the full 4 s and the
        // goal is looked at after every step.
        w.stepUntil(4.0f, [&] {
            if (f.getAgent().getGoal() != goal) {
                goal = f.getAgent().getGoal();
                plans.push_back(w.now());
            }
            return false;
        });
        ASSERT_GE(plans.size(), 5u);
        for (size_t i = 1; i < plans.size(); ++i) {
            // A plan is made in the first step after the interval has passed, so the gap is longer
            // than the interval but by no more than one step. The extra hundredth of a step allows
            // for float rounding.
            EXPECT_GT(plans[i] - plans[i - 1], c.interval) << i;
            EXPECT_LE(plans[i] - plans[i - 1], c.interval + w.dt() * 1.01f) << i;
        }
    }
}

TEST(Squad, TakingControlKeepsAStraightWalkButStopsAPathWhereItStands) {
    struct Case {
        char const* walk;
        Vector2 start, goal;
        PathFindingAgent::State state;
        bool keepsGoal;
    } cases[] = {{"straight", {200, 1500}, {500, 1500}, PathFindingAgent::Straight, true},
                 {"round the wall", {500, 900}, {500, 1200}, PathFindingAgent::Following, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.walk);
        TestWorld w({2000, 2000});
        w.addWater({400, 1000}, {1200, 40}, BodyMaterial::Building);
        // The search nodes are built once the wall stands, so that the path leads round it. The
        // wall covers x 400 to 1600 and lies between start and goal in the second case.
        w.game.map.buildSearchNodes();
        Recruit& r = w.addRecruit(c.start);
        r.goTo(c.goal);
        w.step(10);
        // Makes sure that the walk really is of the kind the case is about before control is
        // taken.
        ASSERT_EQ(r.getAgent().getState(), c.state);
        Vector2 const taken = r.getBody()->getPosition();
        w.control(r);
        w.runFor(6.0f);
        // A straight walk goes on to its goal under control, while a walk along a path ends where
        // the soldier was when control was taken.
        Vector2 const end = c.keepsGoal ? c.goal : taken;
        EXPECT_LT(GameGeometry::Distance(r.getBody()->getPosition(), end), 2.0f);
    }
}

TEST(Squad, AFreeSoldierJoinsOnlyASoldierNotOtherBodiesNearIt) {
    TestWorld w;
    // With no owner behind this body, a soldier looking for a leader must cope with a near body
    // that leads to no actor.
    Body wall(nullptr, BodyMaterial::Building); // a body no actor owns
    wall.addBox(520, 480, 20, 40);
    w.game.map.addStatic(&wall);
    w.addWater({460, 440}, {20, 20}, BodyMaterial::Obstacle);
    Recruit& r = w.addRecruit({500, 500});
    w.runFor(2.0f);
    EXPECT_EQ(r.getLeader(), nullptr);
    EXPECT_EQ(r.getAiState(), Recruit::AiState::Free);
    Recruit& other = w.addRecruit({560, 500});
    w.runFor(2.0f);
    EXPECT_TRUE(r.getLeader() == &other || other.getLeader() == &r) << "two soldiers side by side form a squad";
    // The wall is a local and is destroyed before the world, so the map must let go of it first.
    w.game.map.remove(&wall);
}

// Whatever its rank, a soldier on its own fires at an enemy whose body comes
// within 184 units of it.
TEST(Squad, AFreeSoldierFiresOnlyAtAnEnemyWithin184Units) {
    struct Case {
        float edge; // distance to the near side of the enemy's 20-unit box
        bool fires;
    } cases[] = {{183.5f, true}, {184.5f, false}};
    for (Case c : cases) {
        // The lowest and the highest rank are tried because their ranges in the skill table
        // differ, 160 and 184, yet alone both fire at the same distance.
        for (RecruitRank rank : {RecruitRankPrivate, RecruitRankGeneral}) {
            TestWorld w;
            Recruit& r = w.addRecruit({500, 500}, rank);
            // The dummy is placed by its centre, half its 20 units beyond the near side. For 183.5
            // the centre is at x 693.5 and the near side at 683.5.
            addDummy(w, ActorKind::Alien, {500 + c.edge + 10, 500}, 1000.0f);
            EXPECT_EQ(w.stepUntil(2.0f, [&] { return r.isShooting(); }), c.fires)
                << "enemy " << c.edge << " away, rank " << int(rank);
        }
    }
}

// What blocks a soldier, in the open and behind each of its materials: he
// walks through none of them, nor fires at an enemy behind one.
TEST(Squad, ASoldierNeitherWalksNorFiresThroughWhatBlocksHim) {
    using M = BodyMaterial;
    for (M wall : {M::None, M::Obstacle, M::Barrel, M::Building, M::LaserTurret, M::Vehicle, M::Saucer, M::Border}) {
        SCOPED_TRACE(testing::Message() << "wall material " << int(wall));
        // Without a wall he must get across and fire. This case shows that in the others it is the
        // wall that stops him.
        bool const open = wall == M::None;
        {
            TestWorld w;
            // Across the whole level, between him and where he walks.
            if (!open)
                w.addWater({580, 0}, {40, 4096}, wall);
            Recruit& r = w.addRecruit({500, 500});
            w.control(r);
            w.step();
            r.goTo({700, 500});
            w.runFor(3.0f);
            // The wall spans x 580 to 620, so x 600 is its middle, which he cannot reach unless he
            // walks into it.
            EXPECT_EQ(r.getBody()->getPosition().x > 600, open) << "walked across";
        }
        {
            TestWorld w;
            if (!open)
                w.addWater({580, 0}, {40, 4096}, wall);
            Recruit& r = w.addRecruit({500, 500});
            // The enemy's near side is 150 units away, well inside his reach, so only the wall can
            // keep him from firing.
            addDummy(w, ActorKind::Alien, {660, 500}, 1000.0f);
            EXPECT_EQ(w.stepUntil(2.0f, [&] { return r.isShooting(); }), open) << "fired across";
        }
    }
}

// Within 120 units of its leader a follower shoots where and when the leader
// does; farther back it catches up with its gun turned to an enemy but held.
TEST(Squad, AFollowerNearItsLeaderFiresWhereAndWhenTheLeaderFiresAndOneFartherBackHoldsFire) {
    struct Case {
        float behind;
        bool near;
    } const cases[] = {{100, true}, {400, false}};
    for (Case c : cases) {
        SCOPED_TRACE(c.behind);
        TestWorld w;
        Recruit& h = w.addRecruit({500, 500});
        Recruit& a = w.addRecruit({500, 500 + c.behind});
        // In sight of the follower all the way, well within its 184 units.
        Vector2 const enemy(560, 350 + c.behind);
        addDummy(w, ActorKind::Alien, enemy, 1000.0f);
        follow(a, h);
        w.control(h);
        h.aimAt({900, 300});
        h.startShooting();
        bool fired = false;
        // Past its first plan, which comes within 1.4 s.
        w.stepUntil(1.5f, [&] {
            // Remembers a shot at any time, so the far follower cannot fire briefly and stop again
            // unnoticed.
            fired |= a.isShooting();
            return false;
        });
        EXPECT_EQ(a.isShooting(), c.near);
        EXPECT_EQ(fired, c.near);
        // The near follower takes over the leader's aim point, although an enemy is in sight. The
        // far one aims at the enemy.
        Vector2 const aim = c.near ? Vector2(900, 300) : enemy;
        EXPECT_EQ(a.getGun().aim.x, aim.x);
        EXPECT_EQ(a.getGun().aim.y, aim.y);
        if (c.near) {
            h.stopShooting();
            w.runFor(0.45f); // past a private's next plan
            EXPECT_FALSE(a.isShooting()) << "it stops with the leader";
        }
    }
}

TEST(Squad, SplittingDetachesOneFollowerThatLeadsTheRest) {
    TestWorld w;
    Recruit& h = w.addRecruit({500, 500});
    Recruit& a = w.addRecruit({500, 540});
    Recruit& b = w.addRecruit({500, 580});
    Recruit& c = w.addRecruit({500, 620});
    follow(a, h);
    follow(b, a);
    follow(c, b);
    w.control(h);
    TeamColor old = a.getTeamColor();
    // The first follower is freed and becomes a head with a new colour, while the second and third
    // keep the leaders they had. It also remembers whom it was split from.
    h.splitSquad();
    EXPECT_EQ(a.getLeader(), nullptr);
    EXPECT_EQ(a.getAiState(), Recruit::AiState::Free);
    EXPECT_NE(a.getTeamColor(), h.getTeamColor());
    EXPECT_EQ(a.getSplitFrom(), &h);
    EXPECT_EQ(b.getLeader(), &a);
    // The new colour moves down the column one link per step: the second soldier has it after this
    // step, the third after the next.
    w.step();
    EXPECT_EQ(b.getTeamColor(), a.getTeamColor());
    w.step();
    EXPECT_EQ(c.getTeamColor(), a.getTeamColor());
    // Close to H it does not rejoin H's squad.
    w.runFor(2);
    EXPECT_EQ(a.getLeader(), nullptr);
    EXPECT_NE(a.getTeamColor(), h.getTeamColor());
    (void)old;
}

TEST(Squad, ClicksHandControlToAnotherSquadsHeadButNotToOurOwn) {
    TestWorld w;
    Recruit& mine = w.addRecruit({500, 500});
    Recruit& myFollower = w.addRecruit({500, 540});
    follow(myFollower, mine);
    Recruit& otherHead = w.addRecruit({1500, 500});
    Recruit& otherFollower = w.addRecruit({1500, 540});
    follow(otherFollower, otherHead);
    w.control(mine);
    // A click on one's own follower is turned down and the player stays the same.
    EXPECT_FALSE(myFollower.onClick());
    EXPECT_EQ(w.game.playerController->getPlayer(), &mine);
    // The click falls on a follower, but control goes to the head of his squad.
    EXPECT_TRUE(otherFollower.onClick());
    EXPECT_EQ(w.game.playerController->getPlayer(), &otherHead);
    EXPECT_TRUE(otherHead.isControlled());
    EXPECT_FALSE(mine.isControlled());
}

TEST(Squad, ControlLeavesTheColumnAndStopsFiring) {
    TestWorld w;
    Recruit& h = w.addRecruit({500, 500});
    Recruit& a = w.addRecruit({500, 540});
    follow(a, h);
    // He is already firing when control is taken, so the last check shows that taking control
    // stops the gun.
    a.startShooting();
    w.control(a);
    EXPECT_EQ(a.getLeader(), nullptr);
    EXPECT_NE(a.getTeamColor(), h.getTeamColor());
    EXPECT_FALSE(a.isShooting());
}

TEST(RankBadge, ShowsForThePlayersColumnAndBrieflyAfterAPromotion) {
    TestWorld w;
    Recruit& player = w.addRecruit({500, 500});
    Recruit& follower = w.addRecruit({500, 540});
    follow(follower, player);
    Recruit& far = w.addRecruit({2000, 2000});
    w.control(player);
    // The badge is timed by the real clock, which the test sets itself. The promotion is noticed
    // at 10, so the badge still shows at 11.5 and is gone at 11.6.
    Realtime::now = 10;
    EXPECT_TRUE(player.shouldRenderRank());
    EXPECT_TRUE(follower.shouldRenderRank());
    EXPECT_FALSE(far.shouldRenderRank());
    far.getIdentity().rank = NextRank(far.getRank());
    far.noticeRank(); // the drawing notices the promotion
    Realtime::now = 11.5;
    EXPECT_TRUE(far.shouldRenderRank());
    Realtime::now = 11.6;
    EXPECT_FALSE(far.shouldRenderRank());
    // Once the badge's time is over its size is back to normal.
    EXPECT_EQ(far.rankScale(), 1.0f);
    // A cutscene hides even the badge of the controlled soldier.
    w.game.state = GameState::Cutscene;
    EXPECT_FALSE(player.shouldRenderRank());
}

TEST(Footsteps, FollowGameTimeSoReplaysDrawTheSameNumbers) {
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500});
    w.control(r);
    w.step();
    r.goTo({3000, 500});
    w.step(); // the first step of the walk starts a footstep
    // Counting starts after the first footstep, so its draw is not included. In one second 0.3 s
    // fits three times with some left over, which gives 3 or 4.
    DrawCounter draws;
    w.step(60); // one second: a footstep every 0.3 s, one draw each, not one per step
    int64_t n = draws.count();
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 4);
}

TEST(Footsteps, LastInGameTimeAsLongAsTheGeneratedSounds) {
    // The next footstep waits out the last by its game-time length instead of
    // asking the audio thread. The world looks once a step, so each sound's
    // length at the usual speed must match it to within one step; a sound
    // made longer or shorter would otherwise overlap or leave gaps unseen.
    Game game;
    struct Case {
        char const* name;
        SoundSet set;
        float length;
    };
    Case const cases[] = {
        {"walk", Sounds::Walk(), Recruit::WalkSoundLength},
        {"wade", Sounds::Wade(), Recruit::WadeSoundLength},
    };
    for (Case const& c : cases) {
        for (size_t i = 0; i < c.set.count; ++i) {
            // A sound that is not in the bank ends the test here, before its index is used below.
            uint32_t const at = soundBank.lookup(c.set.ids[i]);
            ASSERT_NE(at, SoundBank::notFound) << c.name;
            SoundBankEntry const& sound = soundBank.buffers[at];
            // The sample count covers all channels, so it is divided by their number first. The
            // time scale then turns real seconds into game seconds.
            double const seconds = double(sound.sampleCount / sound.channels) / SampleRate * game.timeScale;
            EXPECT_NEAR(seconds, c.length, game.stepLength) << c.name << " sound " << c.set.ids[i];
        }
    }
}

TEST(Footsteps, EachStepStartsAtFullVolumeWhereTheSoldierIs) {
    GameVoices voices;
    TestWorld w;
    Recruit& r = w.addRecruit({500, 500});
    w.control(r);
    w.step();
    // The listener is put where the soldier starts, so distance takes nothing off the volume.
    SetSoundListener({500, 500});
    r.goTo({3000, 500});
    // Stops at the first sound, before a second step could start, and gives up after 30 steps.
    for (int i = 0; i < 30 && voices.playing().empty(); ++i)
        w.step();
    std::vector<AudioSubmix::Channel const*> playing = voices.playing();
    ASSERT_EQ(playing.size(), 1u) << "one step sound";
    EXPECT_NE(playing[0]->loop, 1) << "a step is not looped";
    // Volume 1.0 within a distance unit of the listener is level 0.7.
    EXPECT_NEAR(playing[0]->gain.value, 20 * std::log10(0.7f), 0.001f);
}

TEST(Squad, AWalkingSoldierFacesTheWayItMovesAndAFiringOneItsAim) {
    struct Case {
        Vector2 step;
        // Facing 0 looks toward smaller y and grows clockwise on the map: a quarter turn is toward
        // larger x, half a turn toward larger y. Straight down has to give plus and not minus half
        // a turn.
        float facing;
    } cases[] = {{{2, 0}, 1.5707964f}, {{0, 2}, 3.1415927f}, {{-2, 0}, -1.5707964f}, {{0, -2}, 0}};
    for (Case const& c : cases) {
        TestWorld w;
        Recruit& r = w.addRecruit({1500, 1500});
        // The goal lies 300 units off, so the soldier is still walking when his facing is read 20
        // steps later.
        r.goTo(Vector2(1500, 1500) + c.step * 150.0f);
        w.step(20);
        EXPECT_NEAR(r.getFacing(), c.facing, 1e-4f) << c.step.x << "," << c.step.y;
    }
    TestWorld w;
    Recruit& r = w.addRecruit({1500, 1500});
    w.control(r);
    r.aimAt({1500, 1800});
    r.startShooting();
    w.step(2);
    EXPECT_NEAR(r.getFacing(), 3.1415927f, 1e-4f) << "firing faces the aim point";
}

TEST(Squad, AStandingSoldierFacesWhereHeIsToldToLookUntilHeWalks) {
    TestWorld w;
    Recruit& r = w.addRecruit({1500, 1500});
    r.lookAt({1800, 1500});
    w.step(2);
    EXPECT_NEAR(r.getFacing(), 1.5707964f, 1e-4f);
    r.lookAt(r.getBody()->getPosition());
    w.step(2);
    EXPECT_NEAR(r.getFacing(), 1.5707964f, 1e-4f) << "a look at its own feet keeps the facing";
    r.goTo({1500, 1530});
    w.runFor(2.0f);
    // He must be standing again here. Otherwise the facing could come from the walk itself and
    // would not show that the earlier look is forgotten.
    ASSERT_FALSE(r.isMovingByItself());
    EXPECT_NEAR(r.getFacing(), 3.1415927f, 1e-4f) << "the walk south ends the look east";
}
