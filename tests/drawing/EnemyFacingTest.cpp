/*
 * Puts one or two enemies in a small world, steps them into a given state and compares the picture
 * the body is drawn with against the pictures the renderer holds for the expected heading.
 * Headings come from atan2(d.x, -d.y), so with y pointing down 0 is up and a quarter turn is
 * right. The alien and robot are checked against a set of pictures, as any frame of the standing
 * animation may be showing; the brain must match one exact entry of its direction table. All
 * readings share one sprite queue, which is emptied before each render.
 */
#include "game/enemies/Alien.h"
#include "game/enemies/Brain.h"
#include "game/enemies/Robot.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/world/GameGeometry.h"
#include "tests/enemies/EnemyWorld.h"
#include "tests/screens/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

struct EnemyFacing : ScreenQueue {
    // Every picture the standing alien shows for a heading.
    std::set<Slice const*> standing(float heading) {
        // The heading stays fixed while the frame number runs through the length of each track in
        // turn, so the longest track sets how far it goes. Null frames add nothing and a picture
        // met twice is kept once.
        std::set<Slice const*> slices;
        for (Animation::Track const& track : Animations::alienStand.tracks)
            for (size_t f = 0; f < track.frames.size(); ++f)
                if (Animation::Frame const* frame = renderer.pickFrame(Animations::alienStand, heading, float(f)))
                    slices.insert(frame->slice);
        return slices;
    }

    // The picture the enemy's body is drawn with.
    Slice const* drawnBody(Actor& enemy) {
        queued().clear();
        enemy.render();
        // Stays null when nothing is queued at layer 16, so an alien or robot test asserts on it
        // before the set lookup. If several sprites share the layer, the last one queued wins.
        Slice const* slice = nullptr;
        for (Sprite const& s : queued())
            if (s.layer == 16)
                slice = s.slice;
        queued().clear();
        return slice;
    }
};

TEST_F(EnemyFacing, WhileItStandsAndFiresItFacesItsTarget) {
    struct Case {
        char const* where;
        Vector2 target;
    };
    Case const cases[] = {
        {"right", {1200, 1000}},
        {"below", {1000, 1200}},
        {"left", {800, 1000}},
        {"above", {1000, 800}},
    };
    std::set<Slice const*> pictures;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.where);
        EnemyWorld w;
        Alien* alien = addEnemy<Alien>(w, Class::Alien, 1, {1000, 1000});
        addTarget(w, c.target);
        ASSERT_TRUE(w.stepUntil(6.0f, [&] { return alien->getState() == AlienState::Shooting; }));
        // The wait ends on the very step that enters Shooting. One more step runs inside that
        // state, and the state is asserted again because the picture proves nothing once the burst
        // is over.
        w.step();
        ASSERT_EQ(alien->getState(), AlienState::Shooting);
        Slice const* drawn = drawnBody(*alien);
        ASSERT_NE(drawn, nullptr);
        // It walks before it fires: aim from where it stands.
        Vector2 const d = c.target - alien->getBody()->getPosition();
        // A target straight right gives d = (n, 0) and a quarter turn; one straight above gives d
        // = (0, -n) and 0.
        EXPECT_TRUE(standing(std::atan2(d.x, -d.y)).count(drawn)) << "not a standing picture facing the target";
        pictures.insert(drawn);
    }
    // The lookup alone would also pass if one picture served every heading, so at least three of
    // the four cases must differ.
    EXPECT_GE(pictures.size(), 3u) << "targets all round drawn with one picture";
}

TEST_F(EnemyFacing, ABrainStandingToSpitFacesItsTarget) {
    struct Case {
        char const* where;
        Vector2 target;
    };
    Case const cases[] = {
        {"right", {1200, 1000}},
        {"below", {1000, 1200}},
        {"left", {800, 1000}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.where);
        EnemyWorld w;
        Brain* brain = addEnemy<Brain>(w, Class::Brain, 1, {1000, 1000});
        addTarget(w, c.target);
        ASSERT_TRUE(w.stepUntil(10.0f, [&] { return brain->getState() == BrainState::Spitting; }));
        // Taken before the extra step and compared after it: the brain must hover in place, or the
        // direction worked out from this point would not be the one it was drawn with.
        Vector2 const standing = brain->getBody()->getPosition();
        w.step();
        ASSERT_EQ(brain->getState(), BrainState::Spitting);
        ASSERT_EQ(brain->getBody()->getPosition(), standing);
        Slice const* drawn = drawnBody(*brain);
        Vector2 const d = c.target - standing;
        EXPECT_EQ(drawn, renderer.brainFrames[directionIndex16(std::atan2(d.x, -d.y))]);
    }
}

TEST_F(EnemyFacing, ARobotStandingStillIsDrawnStandingNotWalking) {
    EnemyWorld w;
    Robot* robot = addEnemy<Robot>(w, Class::Robot, 1, {1000, 1000});
    w.step(3);
    ASSERT_EQ(robot->getBody()->getPosition(), Vector2(1000, 1000));
    // Gathers every heading's frames, so this test tells standing from walking and says nothing
    // about which way the robot faces.
    std::set<Slice const*> standingPictures;
    for (Animation::Track const& track : Animations::robotStand.tracks)
        for (Animation::Frame const& frame : track.frames)
            standingPictures.insert(frame.slice);
    Slice const* drawn = drawnBody(*robot);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(standingPictures.count(drawn)) << "drawn with a walking picture";
}

TEST_F(EnemyFacing, AnAlienOrBrainStandingWithNothingToFireAtFacesUp) {
    EnemyWorld w;
    Alien* a = addEnemy<Alien>(w, Class::Alien, 1, {1000, 1000});
    Brain* b = addEnemy<Brain>(w, Class::Brain, 2, {1500, 1500});
    w.step();
    ASSERT_EQ(a->getState(), AlienState::Idle);
    ASSERT_EQ(a->getBody()->getPosition(), Vector2(1000, 1000));
    ASSERT_EQ(b->getBody()->getPosition(), Vector2(1500, 1500));
    Slice const* drawn = drawnBody(*a);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(standing(0).count(drawn)) << "alien";
    EXPECT_EQ(drawnBody(*b), renderer.brainFrames[directionIndex16(0)]) << "brain";
}

struct BrainDrawing : EnemyFacing {
    // Dividing by the view's scale takes the zoom out, which leaves the brain's own scale. The
    // result is 0 if no body was queued.
    float drawnScale(Brain& brain, EnemyWorld& w) {
        queued().clear();
        brain.render();
        float scale = 0;
        for (Sprite const& s : queued())
            if (s.layer == 16)
                scale = s.transform.getScale().x / w.game.view.getScale().x;
        return scale;
    }
};

// The resting scale is 0.3 and a hit cuts it to 0.264, which is 0.88 of that. It then grows back
// over 0.18 s, so five steps of a sixtieth of a second (0.083 s) land strictly between the two.
TEST_F(BrainDrawing, AHitBrainShrinksAndIsBackToSizeEighteenHundredthsOfASecondLater) {
    EnemyWorld w;
    auto made = std::make_unique<Brain>(w.game, w.object(Class::Brain, 1, {1000, 1000}));
    made->place();
    Brain* brain = w.add(std::move(made), 1);
    w.runFor(5.0f);
    EXPECT_NEAR(drawnScale(*brain, w), 0.3f, 1e-6f) << "before the hit";
    brain->getEnergy()->damage(0.1f);
    float const hit = w.now();
    EXPECT_NEAR(drawnScale(*brain, w), 0.264f, 1e-5f) << "at the hit";
    w.step(5);
    EXPECT_GT(drawnScale(*brain, w), 0.265f) << "growing back";
    EXPECT_LT(drawnScale(*brain, w), 0.299f) << "growing back";
    // Counts from the hit and not from here: at 60 steps a second 0.18 s is passed on the 11th
    // step, six after the five already taken.
    w.stepUntil(1.0f, [&] { return w.now() >= hit + 0.18f; });
    EXPECT_NEAR(drawnScale(*brain, w), 0.3f, 1e-6f) << "0.18 s after the hit";
}

}
