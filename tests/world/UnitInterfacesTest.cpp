/*
 * Checks that a controller passes commands to the unit it holds, stops the old unit before it lets
 * go, and ignores commands while it holds none, using TestUnit to record what arrives.
 */
#include <gtest/gtest.h>

#include "game/units/PlayerController.h"
#include "tests/world/TestActors.h"

TEST(PlayerController, WithoutAUnitCommandsAreIgnored) {
    PlayerController controller;
    controller.goTo({1, 2});
    controller.startShooting();
    controller.throwGrenade();
    controller.coast();
    EXPECT_FALSE(controller.isShooting());
    EXPECT_EQ(controller.getPlayer(), nullptr);
}

TEST(PlayerController, ForwardsAndPairsStartWithStop) {
    Game game;
    TestUnit a(game), b(game);
    PlayerController controller;
    controller.setPlayer(&a);
    controller.setPlayer(&a);
    EXPECT_EQ(a.calls, "start stop start ") << "setting the held unit again stops and starts it";
    controller.startShooting();
    EXPECT_TRUE(controller.isShooting());
    // Switching units while shooting still gives the old one just a single further stop.
    controller.setPlayer(&b);
    EXPECT_EQ(a.calls, "start stop start stop ");
    EXPECT_FALSE(a.controlled);
    EXPECT_TRUE(b.controlled);
    controller.goTo({5, 6});
    EXPECT_EQ(b.goal, Vector2(5, 6));
    EXPECT_EQ(a.goal, Vector2(0, 0));
}

TEST(Controllable, CoastStopsWhereTheUnitStands) {
    Game game;
    TestUnit unit(game);
    unit.giveBody(BodyMaterial::Recruit, {40, 70});
    unit.goTo({900, 900});
    // Coasting replaces the far goal with the body's own position, (40, 70).
    unit.coast();
    EXPECT_EQ(unit.goal, Vector2(40, 70));
}
