#include "game/weapons/TargetFilterEnemyVisible.h"
#include "game/weapons/TargetFilterRecruit.h"
#include "game/world/MapBlockingCheck.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

// A target that is dead but not yet removed stays a target at exactly 0 and
// stops being one below 0, for soldiers and enemies alike.
TEST(TargetFilter, ATargetAtExactlyZeroIsStillTakenOneBelowZeroIsNot) {
    struct Case {
        ActorKind kind;
        bool forEnemies; // else for soldiers
    } cases[] = {
        {ActorKind::Recruit, true}, {ActorKind::Sheep, true}, {ActorKind::Alien, false}, {ActorKind::Robot, false}};
    for (Case c : cases) {
        EnemyWorld w;
        Body looker(nullptr, BodyMaterial::Creature);
        looker.setPosition({500, 500});
        MapBlockingCheck check(&w.game.map);
        TargetFilterEnemyVisible enemies(&looker, &check);
        TargetFilterRecruit soldiers(&looker, &check);
        TargetFilter const& filter = c.forEnemies ? static_cast<TargetFilter const&>(enemies) : soldiers;
        TargetFilter const& other = c.forEnemies ? static_cast<TargetFilter const&>(soldiers) : enemies;
        // The filters ask a soldier about his water, so a soldier must be one.
        Actor* target = c.kind == ActorKind::Recruit
                            ? static_cast<Actor*>(&w.addRecruit({600, 500}))
                            : w.add(std::make_unique<TargetDummy>(w.game, Vector2(600, 500), 0.0f, c.kind));
        target->getEnergy()->setValue(0);
        EXPECT_TRUE(filter.acceptTarget(*target)) << int(c.kind);
        EXPECT_FALSE(other.acceptTarget(*target)) << int(c.kind);
        target->getEnergy()->setValue(-0.01f);
        EXPECT_FALSE(filter.acceptTarget(*target)) << int(c.kind);
    }
}

// Enemies pass over a soldier who swims in deep water, not one who wades.
TEST(TargetFilter, EnemiesPassOverASoldierSwimmingInDeepWater) {
    struct Case {
        char const* ground;
        BodyMaterial water; // None: dry land
        bool taken;
    } const cases[] = {{"dry land", BodyMaterial::None, true},
                       {"shallow water", BodyMaterial::ShallowWater, true},
                       {"deep water", BodyMaterial::DeepWater, false}};
    for (Case const& c : cases) {
        EnemyWorld w;
        if (c.water != BodyMaterial::None)
            w.addWater({550, 450}, {100, 100}, c.water);
        Recruit& soldier = w.addRecruit({600, 500});
        w.step(); // he finds the water under him
        ASSERT_EQ(soldier.getWaterState().inDeepWater, c.water == BodyMaterial::DeepWater) << c.ground;
        Body looker(nullptr, BodyMaterial::Creature);
        looker.setPosition({300, 500});
        MapBlockingCheck check(&w.game.map);
        TargetFilterEnemyVisible enemies(&looker, &check);
        EXPECT_EQ(enemies.acceptTarget(soldier), c.taken) << c.ground;
    }
}
