/*
 * Loads the tutorial level into a real game, plays it with simulated keys, mouse and input events,
 * and checks how the mission ends. Tutorial::frame drives everything: it passes the input to the
 * controls, steps the game and moves the clock on. Both tests run one frame before they ask for
 * the soldier, then set up input and keep running frames until the game state or an object
 * changes.
 */
#include "Common/Input.h"
#include "game/levels/LevelRegistry.h"
#include "game/props/Building.h"
#include "game/squad/PlayerControls.h"
#include "game/units/PlayerController.h"
#include "tests/squad/LevelFixture.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

// Serves as the controls' point conversion, so a mouse position can be given directly in level
// coordinates.
Vector2 identity(Vector2 p) { return p; }

// The tutorial played through the player's controls, one step per frame.
struct Tutorial {
    Game game;
    CampaignRoster roster;
    PlayerControls controls;
    Input input;
    double now = 100;
    Building* hut = nullptr;

    Tutorial() {
        int index = findLevelFile("grass-tutorial.xml");
        EXPECT_GE(index, 0);
        startLevel(game, getLevelData(unsigned(index)), roster);
        controls.resetForLevel();
        for (auto const& a : game.actors)
            if (auto* b = dynamic_cast<Building*>(a.get()))
                hut = b;
    }

    void frame() {
        controls.updateController(game, *game.playerController);
        controls.update(game, *game.playerController, input, identity, now);
        // Events act for one frame only, while keys and mouse buttons stay set until a test
        // changes them.
        input.events.clear();
        game.updateStep();
        now += 1.0 / 60;
    }
    Recruit* soldier() { return static_cast<Recruit*>(game.playerController->getPlayer()); }
    Vector2 position() { return soldier()->getBody()->getPosition(); }
    void hold(KeyCode k, bool down) { input.keys[uint8_t(k)] = down; }

    // Holds a key until the condition holds (or a time limit passes).
    template <class F>
    void walk(KeyCode k, F done) {
        // The limit is 600 frames, or 10 seconds of the controls' clock, so a blocked soldier
        // fails the later checks instead of hanging the test.
        hold(k, true);
        for (int i = 0; i < 60 * 10 && !done(); ++i)
            frame();
        hold(k, false);
        // One more frame lets the controls see that the key is up.
        frame();
    }
};

}

TEST(Tutorial, WalkShootPickUpThrowAndWin) {
    Tutorial t;
    ASSERT_NE(t.hut, nullptr);
    t.frame();
    ASSERT_NE(t.soldier(), nullptr);
    EXPECT_EQ(t.game.grenades, 0);

    // Walk right onto the grenade crate.
    t.walk(KeyCode::D, [&] { return t.game.grenades > 0; });
    EXPECT_EQ(t.game.grenades, 3);

    // Walk back above the hut and shoot at it: bullets never harm it.
    t.walk(KeyCode::Left, [&] { return t.position().x < 300; });
    t.walk(KeyCode::S, [&] { return t.position().y > 270; });
    t.input.mousePosition = t.hut->getBody()->getPosition();
    t.input.mouseButtons = 1;
    for (int i = 0; i < 120; ++i)
        t.frame();
    t.input.mouseButtons = 0;
    t.frame();
    EXPECT_FLOAT_EQ(t.hut->getEnergy()->getValue(), 1.0f);
    EXPECT_FALSE(t.hut->isDestroyed());

    // A grenade brings it down, and the mission completes five seconds later.
    InputEvent space;
    space.type = InputEventType::KeyUp;
    space.key = KeyCode::Space;
    t.input.events.push_back(space);
    t.frame();
    EXPECT_EQ(t.game.grenades, 2);
    // The time limits on both loops keep a grenade that misses, or a mission that never ends, from
    // running forever.
    float thrown = t.game.timer.time;
    while (!t.hut->isDestroyed() && t.game.timer.time < thrown + 5)
        t.frame();
    ASSERT_TRUE(t.hut->isDestroyed());
    float destroyed = t.game.timer.time;
    while (t.game.state == GameState::Playing && t.game.timer.time < destroyed + 10)
        t.frame();
    EXPECT_EQ(t.game.state, GameState::Completed);
    EXPECT_NEAR(t.game.timer.time - destroyed, 5.0f, 0.1f);
}

TEST(Tutorial, ASoldierKilledByItsOwnGrenadeFailsTheMission) {
    Tutorial t;
    t.frame();
    ASSERT_NE(t.soldier(), nullptr);
    t.game.grenades = 1;
    // The target is only 30 units away, so the soldier stands within its own blast. The frame that
    // follows gives the controls the aim before the throw.
    t.input.mousePosition = t.position() + Vector2(30, 0);
    t.frame();
    InputEvent button;
    button.type = InputEventType::MouseUp;
    // The throw comes from the release event, so mouseButtons is left alone.
    button.button = 2;
    t.input.events.push_back(button);
    t.frame();
    for (int i = 0; i < 60 * 5 && t.game.state == GameState::Playing; ++i)
        t.frame();
    EXPECT_EQ(t.game.state, GameState::Failed);
}
