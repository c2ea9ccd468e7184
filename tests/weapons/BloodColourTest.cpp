/*
 * Fires one bullet at one creature per case in a fresh world and gathers the colours of the blood
 * effects it leaves. The world has to be linked after the creature is added and before the bullet
 * flies, and the effects are read from the game's FX list once the shot has had time to hit.
 */
#include "game/effects/FXList.h"
#include "game/weapons/ProjectileBullet.h"
#include "game/world/ActorBuilders.h"
#include "tests/world/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

// A bullet that strikes a creature sprays that creature's own blood.
TEST(BloodColour, EachCreatureBleedsItsOwnColour) {
    struct Case {
        Class cls;
        BloodColor blood;
    } const cases[] = {
        {Class::Alien, BloodColor::Green}, {Class::Brain, BloodColor::Pink}, {Class::FurBall, BloodColor::Pink},
        {Class::Sheep, BloodColor::Red},   {Class::Robot, BloodColor::None},
    };
    for (Case const& c : cases) {
        TestWorld w;
        LevelData::Object const o = w.object(c.cls, 1, {200, 100});
        // A sheep is built as a prop, the other classes as enemies.
        w.add(c.cls == Class::Sheep ? buildPropActor(w.game, o) : buildEnemyActor(w.game, o), 1);
        w.link();
        auto bullet = std::make_unique<ProjectileBullet>(w.game, nullptr, Vector2(100, 100), Vector2(300, 100),
                                                         ProjectileProperties{0.22f, 300, 420, 0});
        bullet->place();
        w.add(std::move(bullet));
        w.runFor(0.5f);
        // A set, so repeated sprays of one colour count once and a second colour fails the
        // comparison.
        std::set<BloodColor> sprayed;
        for (FX const& fx : w.game.fx->effects)
            if (fx.kind == FXKind::BloodSpray || fx.kind == FXKind::BloodSplatter)
                sprayed.insert(fx.bloodColor);
        if (c.blood == BloodColor::None)
            EXPECT_TRUE(sprayed.empty()) << ClassName(c.cls);
        else
            EXPECT_EQ(sprayed, std::set<BloodColor>{c.blood}) << ClassName(c.cls);
    }
}
