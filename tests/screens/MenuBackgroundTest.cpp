/*
 * Runs the farm behind the menu without a window: the first update must leave it loaded and
 * following a sheep, and once that sheep is removed the camera must stay where it was.
 */
#include "game/screens/MenuBackground.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <gtest/gtest.h>

TEST(MenuBackground, FollowsTheFirstSheepAndForgetsItWhenItLeaves) {
    MenuBackground backdrop;
    backdrop.update({800, 600});
    ASSERT_TRUE(backdrop.loaded);
    ASSERT_NE(backdrop.followed, nullptr);
    EXPECT_EQ(backdrop.followed->kind(), ActorKind::Sheep);
    EXPECT_EQ(backdrop.followed->getBody()->getPosition(), (Vector2{48, 48}));
    EXPECT_EQ(backdrop.world.state, GameState::Playing);
    // The view stays inside the farm.
    EXPECT_GE(backdrop.camera.projected.x, 0);
    EXPECT_GE(backdrop.camera.projected.y, 0);

    // The world takes a step after the removal, before the backdrop is updated and must have
    // dropped its pointer.
    backdrop.world.removeActor(backdrop.followed);
    backdrop.world.updateStep();
    backdrop.update({800, 600});
    EXPECT_EQ(backdrop.followed, nullptr);
    Vector2 const kept = backdrop.camera.target;
    backdrop.update({800, 600});
    EXPECT_EQ(backdrop.camera.target, kept);
}
