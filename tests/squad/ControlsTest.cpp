/*
 * Drives the player's controls in a test world, one frame at a time, with the input state and its
 * events filled in by hand. Each frame hands the controller and then the input to the controls
 * before the world steps, so what a test sets is read in the very next frame. Held keys and
 * buttons stay until a test clears them, while events last a single frame. The tests follow which
 * unit is held and when it is lost, where the camera looks, and how input becomes walking, firing,
 * throwing, splitting and boarding.
 */
#include "Common/Input.h"
#include "game/squad/PlayerControls.h"
#include "game/units/PlayerController.h"
#include "game/world/GameGeometry.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

// The camera of these tests shows the world one to one.
Vector2 identity(Vector2 p) { return p; }

struct ControlsWorld : TestWorld {
    PlayerControls controls;
    Input input;
    // The controls get this clock, apart from game.timer, so a test can push it ahead without
    // stepping the world.
    double now = 10;

    void frame() {
        controls.updateController(game, *game.playerController);
        controls.update(game, *game.playerController, input, identity, now);
        // Without this a click or a key release would be handled again in every later frame.
        input.events.clear();
        step();
        now += 1.0 / 60;
    }
    // Sets only the held state; a test that needs a KeyDown event queues it itself.
    void press(KeyCode k) { input.keys[uint8_t(k)] = 1; }
    void release(KeyCode k) {
        input.keys[uint8_t(k)] = 0;
        InputEvent e;
        e.type = InputEventType::KeyUp;
        e.key = k;
        input.events.push_back(e);
    }
    // The button stays held after the event, until the test clears mouseButtons.
    void click(Vector2 p) {
        input.mouseButtons |= 1;
        InputEvent e;
        e.type = InputEventType::MouseDown;
        e.button = 1;
        e.position = p;
        input.events.push_back(e);
    }
    // Null while no unit is held. The cast is unchecked, so a held actor must be a Recruit.
    Recruit* player() { return static_cast<Recruit*>(game.playerController->getPlayer()); }
};

}

TEST(PlayerControls, TakesTheFirstFreeSoldierAndWaitsAfterALoss) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    Recruit& b = w.addRecruit({1500, 500});
    w.frame();
    EXPECT_EQ(w.player(), &a);
    Vector2 target;
    EXPECT_TRUE(w.controls.getCameraTarget(*w.game.playerController, target));
    a.getEnergy()->setValue(-1);
    w.frame();
    EXPECT_EQ(w.player(), nullptr);
    float lost = w.game.timer.time;
    // The limit of 5 game seconds ends the loop if no soldier is ever taken.
    while (!w.player() && w.game.timer.time < lost + 5)
        w.frame();
    EXPECT_EQ(w.player(), &b);
    // The wait is 2.6 s of game time, give or take three steps, which is 0.05 s.
    EXPECT_NEAR(w.game.timer.time - lost, 2.6f, 3.0f / 60);
}

TEST(PlayerControls, AHeldSoldierAtExactlyZeroStaysHeldUntilItFallsBelowZero) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    w.frame();
    ASSERT_EQ(w.player(), &a);
    Vector2 target;
    ASSERT_TRUE(w.controls.getCameraTarget(*w.game.playerController, target));
    a.getEnergy()->setValue(0);
    w.frame();
    EXPECT_EQ(w.player(), &a);
    // Out of its own group at 0, it leaves the camera where the group last was.
    target = {};
    EXPECT_TRUE(w.controls.getCameraTarget(*w.game.playerController, target));
    EXPECT_EQ(target.x, 500);
    EXPECT_EQ(target.y, 500);
    a.getEnergy()->setValue(-0.01f);
    w.frame();
    EXPECT_EQ(w.player(), nullptr);
}

// The camera looks at the mean of the unit's group, each member counted only
// when he stands less than 700 units from the unit.
TEST(PlayerControls, TheCameraTargetIsTheMeanOfTheGroupWithin700UnitsOfTheUnit) {
    ControlsWorld w;
    Recruit& unit = w.addRecruit({500, 500});
    // The two others start half a unit either side of the limit: 699.5 and 700.5 units from the
    // unit.
    Recruit& near = w.addRecruit({1199.5f, 500});
    Recruit& far = w.addRecruit({500, 1200.5f});
    w.frame();
    ASSERT_EQ(w.player(), &unit);
    // Taking control gave the unit a colour of its own; the other two join it.
    near.setTeamColor(unit.getTeamColor());
    far.setTeamColor(unit.getTeamColor());
    // All three belong to the group, so only the distance can keep one out of the mean.
    ASSERT_EQ(unit.getControlGroup().size(), 3u);
    Vector2 target;
    ASSERT_TRUE(w.controls.getCameraTarget(*w.game.playerController, target));
    Vector2 const p = unit.getBody()->getPosition();
    ASSERT_LT(GameGeometry::Distance(near.getBody()->getPosition(), p), 700.0f);
    ASSERT_GT(GameGeometry::Distance(far.getBody()->getPosition(), p), 700.0f);
    // Divided by two, not three: with nobody moved, x is (500 + 1199.5) / 2 = 849.75.
    EXPECT_FLOAT_EQ(target.x, (p.x + near.getBody()->getPosition().x) / 2);
    EXPECT_FLOAT_EQ(target.y, (p.y + near.getBody()->getPosition().y) / 2);
}

TEST(PlayerControls, KeysWalkTheUnitAndOppositeKeysStandIt) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    w.frame();
    w.press(KeyCode::D);
    w.frame();
    EXPECT_GT(a.getAgent().getGoal().x, 700);
    w.frame();
    w.press(KeyCode::A);
    // Only the controls' clock jumps; the unit does not walk on for these 0.2 s.
    w.now += 0.2;
    w.frame();
    Vector2 goal = a.getAgent().getGoal();
    // The world steps after the goal is set, so a unit still in motion may end a little away from
    // it.
    EXPECT_NEAR(goal.x, a.getBody()->getPosition().x, 4); // the position at the command
    // Cleared directly and not through release(), so no KeyUp events are queued.
    w.input.keys[uint8_t(KeyCode::A)] = 0;
    w.input.keys[uint8_t(KeyCode::D)] = 0;
    w.frame();
    EXPECT_EQ(a.getAgent().getGoal(), a.getBody()->getPosition());
}

TEST(PlayerControls, TheButtonFiresOnlyWhilePlayingAndSpaceThrows) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    w.game.grenades = 2;
    w.input.mousePosition = {500, 300};
    w.frame();
    w.input.mouseButtons = 1;
    w.frame();
    EXPECT_TRUE(a.isShooting());
    EXPECT_EQ(a.getGun().aim, Vector2(500, 300));
    // The KeyUp event alone throws; no press of Space comes before it.
    w.release(KeyCode::Space);
    w.frame();
    EXPECT_EQ(w.game.grenades, 1);
    // The button is still held, so it is the change of state alone that stops the fire.
    w.game.state = GameState::Completed;
    w.frame();
    EXPECT_FALSE(a.isShooting());
    w.release(KeyCode::Space);
    w.frame();
    EXPECT_EQ(w.game.grenades, 1);
}

TEST(PlayerControls, AClickThatChangesTheUnitDoesNotFire) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    Recruit& b = w.addRecruit({1500, 500});
    w.frame();
    ASSERT_EQ(w.player(), &a);
    // With the identity camera this screen point is also the world point where b stands.
    w.click({1500, 500});
    w.frame();
    EXPECT_EQ(w.player(), &b);
    EXPECT_FALSE(b.isShooting());
    w.frame();
    EXPECT_FALSE(b.isShooting()); // still held
    // The button must be seen up for a frame before a new press counts as fire for b.
    w.input.mouseButtons = 0;
    w.frame();
    w.input.mouseButtons = 1;
    w.frame();
    EXPECT_TRUE(b.isShooting());
}

TEST(PlayerControls, OnlyAPressOfTSplitsTheSquad) {
    ControlsWorld w;
    Recruit& h = w.addRecruit({500, 500});
    Recruit& a = w.addRecruit({500, 540});
    a.setLeader(&h);
    a.setTeamColor(h.getTeamColor());
    a.setAiState(Recruit::AiState::Follow);
    w.control(h);
    w.frame();
    auto key = [&](InputEventType type, KeyCode k) {
        InputEvent e;
        e.type = type;
        e.key = k;
        w.input.events.push_back(e);
    };
    key(InputEventType::KeyDown, KeyCode::E);
    key(InputEventType::KeyDown, KeyCode::W);
    key(InputEventType::KeyUp, KeyCode::T);
    w.frame();
    EXPECT_EQ(a.getLeader(), &h) << "other keys, or letting go of t, leave the squad whole";
    key(InputEventType::KeyDown, KeyCode::T);
    w.frame();
    EXPECT_EQ(a.getLeader(), nullptr);
    EXPECT_EQ(a.getSplitFrom(), &h);
}

// The game's clock starts at 0, and a request made then counts.
TEST(PlayerControls, EAsksToBoardForHalfASecondEvenAtTheStartOfTheGame) {
    ControlsWorld w;
    Recruit& a = w.addRecruit({500, 500});
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = KeyCode::E;
    w.input.events.push_back(e);
    w.frame();
    EXPECT_TRUE(a.wantsToBoard(0.0f));
    EXPECT_TRUE(a.wantsToBoard(0.49f));
    // The end is exclusive: a request made at 0 holds at 0.49 and is over at 0.5.
    EXPECT_FALSE(a.wantsToBoard(0.5f));
    a.useBoardingRequest();
    EXPECT_FALSE(a.wantsToBoard(0.0f)) << "a used request";
}
