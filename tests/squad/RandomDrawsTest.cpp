/*
 * Counts how many random numbers it takes to create each kind of object. Every case adds one
 * object to the same world through its own maker, and the counter is read after each.
 */
#include "game/effects/BulletHole.h"
#include "game/effects/Debris.h"
#include "game/squad/Tombstone.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Mine.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <functional>

// Each maker draws a fixed count of numbers: one more or one fewer would
// shift every later random choice of a replayed game.
TEST(RandomDraws, MakersDrawTheirFixedCounts) {
    TestWorld w;
    ExplosionType quiet = ExplosionTypeGrenade();
    // A fixed piece count and a fixed kind of debris make the explosion's total known: one draw
    // for the delay, one for the sound and nine for each of two pieces, 20 in all.
    quiet.debrisCount = 2;
    quiet.debrisBuilder = [](Game&, Vector2) { return DebrisRobot(); }; // five draws each
    LevelData::Object mine{Class::Mine, 1, Vector2{0, 0}, 0, 0, {}};
    struct Case {
        char const* what;
        std::function<void()> make;
        int64_t draws;
    } cases[] = {
        {"soldier: phase, ripple interval, plan time",
         [&] {
             w.addRecruit({10, 10});
         },
         3},
        {"tombstone: its picture", [&] { w.game.addActor(std::make_unique<Tombstone>(w.game, Vector2(900, 900))); }, 1},
        {"mine: radius and fuse", [&] { w.game.addActor(std::make_unique<Mine>(w.game, mine)); }, 2},
        {"bullet hole: lifetime, fade, frame",
         [&] { w.game.addActor(std::make_unique<BulletHole>(w.game, BulletHoleType::AcidPuddle, Vector2())); }, 3},
        {"debris: direction, fade, frame",
         [&] { w.game.addActor(std::make_unique<Debris>(w.game, Vector2(), DebrisCar())); }, 5 + 4},
        {"explosion: delay, sound, then each piece",
         [&] { w.game.addActor(std::make_unique<Explosion>(w.game, Vector2(), quiet)); }, 1 + 1 + 2 * (5 + 4)},
    };
    // Made after the world, so that the world's own draws are left out.
    DrawCounter draws;
    for (Case const& c : cases) {
        c.make();
        // The expected numbers are per case and not running totals, so each reading covers only
        // the draws since the one before.
        EXPECT_EQ(draws.count(), c.draws) << c.what;
    }
}
