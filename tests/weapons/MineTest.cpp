/*
 * Covers mines, the detector that warns of them, and which kinds of actor count as ground units. A
 * mine is set off by a body that comes within its trigger radius or by damage, then burns its
 * fuse, and leaves the world as its explosion appears. The detector scans at intervals around a
 * position, remembers the mines it found and the newest of them, and has to drop a mine that is
 * removed so that it holds no pointer to a dead actor.
 */
#include "game/weapons/Mine.h"
#include "game/props/Decal.h"
#include "game/squad/Tombstone.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/MineDetector.h"
#include "tests/squad/SquadWorld.h"
#include "tests/world/TestActors.h"

#include <gtest/gtest.h>

namespace {

Mine& addMine(TestWorld& w, Vector2 p) {
    LevelData::Object object{Class::Mine, 1, p, 0, 0, {}};
    auto m = std::make_unique<Mine>(w.game, object);
    m->place();
    return static_cast<Mine&>(*w.game.addActor(std::move(m)));
}

}

TEST(Mine, ASoldierWithinItsRadiusSetsItOffAndTheBlastFollowsItsFuse) {
    TestWorld w;
    Mine* mine = &addMine(w, {500, 500});
    EXPECT_EQ(mine->getBody()->boxes, (std::vector<Box>{{-10, -10, 20, 20}}));
    // The radius varies from mine to mine, so the distances below avoid the range from 24 to 30:
    // at 32 no mine goes off, at 20 any mine does.
    EXPECT_GE(mine->getTriggerRadius(), 24.0f);
    EXPECT_LE(mine->getTriggerRadius(), 30.0f);
    Recruit& far = w.addRecruit({500, 542}); // box edge 32 away
    w.runFor(1);
    EXPECT_FALSE(mine->isSetOff());
    far.getBody()->setPosition({500, 530}); // box edge 20 away
    w.step();
    EXPECT_TRUE(mine->isSetOff());
    // Read while the mine still exists, as the loop below runs until it has left the world.
    float fuse = mine->getFuse();
    float start = w.game.timer.time;
    while (w.contains(mine))
        w.step();
    EXPECT_NEAR(w.game.timer.time - start, fuse, 1.5f / 60);
    EXPECT_EQ(w.count(ActorKind::Explosion), 1);
    auto marks = w.all<Decal>();
    ASSERT_EQ(marks.size(), 1u) << "a faint scorch mark where it burst";
    EXPECT_FLOAT_EQ(marks[0]->alpha(), 0.3f);
}

TEST(Mine, MinesGoOffInAChain) {
    TestWorld w;
    Mine* first = &addMine(w, {500, 500});
    // 50 away, near enough for the first blast to set it off; the third mine, 400 away, is out of
    // reach.
    Mine* second = &addMine(w, {550, 500});
    Mine* lonely = &addMine(w, {900, 500});
    first->getEnergy()->damage(1.5f); // shot: goes off with nobody near
    // By now the first mine has burst, but the second has to be hit by that blast and then burn
    // its own fuse, so it lasts longer.
    w.runFor(0.3f);
    EXPECT_FALSE(w.contains(first));
    EXPECT_TRUE(w.contains(second));
    w.runFor(0.7f);
    EXPECT_FALSE(w.contains(second));
    EXPECT_TRUE(w.contains(lonely));
    EXPECT_FALSE(lonely->isSetOff());
}

TEST(MineDetector, BeepsOnceForANewMineAndFadesItsMarkerWithDistance) {
    TestWorld w;
    // The mines are 140 and 150 away from the scan point, both inside the 160 at which a marker
    // has faded out.
    Mine& a = addMine(w, {640, 500});
    Mine& b = addMine(w, {650, 500});
    MineDetector detector;
    detector.enabled = true;
    w.runFor(0.4f); // the first scan waits out one beep interval of game time
    detector.update(w.game, {500, 500});
    ASSERT_EQ(detector.current.size(), 2u);
    EXPECT_EQ(detector.newest, &a); // one beep, for the first in query order
    float beep = detector.lastBeep;
    w.step();
    // A scan so soon after the last must not beep again, so the time of the last beep stays as it
    // was.
    detector.update(w.game, {500, 500}); // too soon for another scan
    EXPECT_EQ(detector.lastBeep, beep);
    // Over the last 20 units the marker fades evenly from 0.25 at 140 to nothing at 160, which
    // gives 0.125 at 150.
    EXPECT_FLOAT_EQ(MineDetector::markerAlpha(140), 0.25f);
    EXPECT_FLOAT_EQ(MineDetector::markerAlpha(100), 0.5f);
    EXPECT_FLOAT_EQ(MineDetector::markerAlpha(160), 0.0f);
    EXPECT_FLOAT_EQ(detector.markerOpacity(w.game, &b, {500, 500}), 0.125f); // 150 away
    // Distance alone would give this mine 0.25. It is the newest one found, and is shown brighter
    // for that.
    EXPECT_GT(detector.markerOpacity(w.game, &a, {500, 500}), 0.25f);
    // Removal clears the newest mine and takes it off the list, while the other mine stays known.
    detector.actorRemoved(&a);
    EXPECT_EQ(detector.newest, nullptr);
    EXPECT_EQ(detector.current.size(), 1u);
}

TEST(MineDetector, ASoldiersDetectorForgetsAMineThatLeavesTheWorld) {
    TestWorld w;
    w.game.mineDetector = 1;
    Mine& mine = addMine(w, {600, 500});
    Recruit& r = w.addRecruit({500, 500});
    w.control(r);
    // Longer than the wait before the first scan, so the mine has been found by the end.
    w.runFor(0.5f);
    MineDetector const& detector = r.getMineDetector();
    ASSERT_TRUE(detector.enabled);
    ASSERT_EQ(detector.current, std::vector<Actor*>{&mine});
    ASSERT_EQ(detector.newest, &mine);
    // Here the news of the removal has to reach the detector through the world, with no direct
    // call from the test.
    w.game.removeActor(&mine);
    w.step();
    EXPECT_TRUE(detector.current.empty());
    EXPECT_EQ(detector.newest, nullptr);
}

// What walks or drives over a mine sets it off, and a tombstone waits for it
// to move away; saucers, pickups, debris and shots do neither.
TEST(GroundUnit, SetsOffAMineAndKeepsATombstoneWaiting) {
    struct Case {
        ActorKind kind;
        bool groundUnit;
    } const cases[] = {
        {ActorKind::Recruit, true}, {ActorKind::Vehicle, true}, {ActorKind::Alien, true},
        {ActorKind::Brain, true},   {ActorKind::FurBall, true}, {ActorKind::Robot, true},
        {ActorKind::Sheep, true},   {ActorKind::Saucer, false}, {ActorKind::Pickup, false},
        {ActorKind::None, false},   {ActorKind::Raft, false},   {ActorKind::Projectile, false},
    };
    for (Case const& c : cases) {
        TestWorld w;
        // Two bodies of the kind under test, one beside the mine and one on the spot where the
        // tombstone is to stand.
        for (Vector2 p : {Vector2(500, 500), Vector2(900, 500)})
            w.game.map.add(&addTestActor(w.game, c.kind)->giveBody(BodyMaterial::Creature, p));
        Mine* mine = &addMine(w, {500, 510});
        auto* stone = static_cast<Tombstone*>(w.game.addActor(std::make_unique<Tombstone>(w.game, Vector2(900, 500))));
        w.step(2); // the fuse outlasts two steps
        EXPECT_EQ(mine->isSetOff(), c.groundUnit) << int(c.kind);
        // The stone joins the map only when no ground unit is in its place.
        EXPECT_EQ(stone->isOnMap(), !c.groundUnit) << int(c.kind);
    }
}

// The detector is on only for the controlled soldier of a level that grants it.
TEST(MineDetector, ScansOnlyForTheControlledSoldierOfALevelThatGrantsIt) {
    struct Case {
        bool granted, controlled;
    } const cases[] = {{true, true}, {true, false}, {false, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.granted);
        SCOPED_TRACE(c.controlled);
        TestWorld w;
        w.game.mineDetector = c.granted;
        Mine& mine = addMine(w, {600, 500}); // in the circle, out of the trigger radius
        Recruit& r = w.addRecruit({500, 500});
        // Far from the mine, this soldier is there to take control away from the first.
        Recruit& other = w.addRecruit({1500, 1500});
        w.control(c.controlled ? r : other);
        w.runFor(1);
        bool on = c.granted && c.controlled;
        EXPECT_EQ(r.getMineDetector().enabled, on);
        EXPECT_EQ(r.getMineDetector().current, on ? std::vector<Actor*>{&mine} : std::vector<Actor*>{});
        // A last beep of zero means that the detector has not beeped yet.
        EXPECT_EQ(r.getMineDetector().lastBeep > 0, on) << "the beep when it was found";
        if (on) {
            // Checked without a step in between: the change of control itself must switch the
            // detector off.
            w.control(other); // handing over switches it off
            EXPECT_FALSE(r.getMineDetector().enabled);
        }
    }
}
