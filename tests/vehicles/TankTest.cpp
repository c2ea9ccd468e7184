/*
 * Places tanks, aims them and holds their trigger down, then steps the world and looks at the
 * rockets, smoke and turret sprites that result. Aiming and startShooting only set what the tank
 * wants; the shots appear while the world steps. Rockets are found by searching the world's
 * actors, and directions are angles with 0 up the screen, growing clockwise.
 */
#include "game/vehicles/Tank.h"
#include "game/data/VariantTable.h"
#include "game/effects/FXList.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/strikes/Rocket.h"
#include "tests/drawing/SpriteQueue.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Vector2 TankAt{1000, 1000};

// Counts the projectiles alive now, whoever fired them, so tests that use it keep a single tank in
// the world.
int rockets(VehicleWorld& w) {
    int n = 0;
    for (auto const& a : w.game.actors)
        n += a->kind() == ActorKind::Projectile;
    return n;
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F to be mixed within
// one suite.
struct TankTurret : SpriteQueue {};

}

TEST(Tank, HoldingFireForFiveSecondsGivesThreeRockets) {
    VehicleWorld w;
    Tank& tank = w.add<Tank>(Class::Tank, 1, TankAt, Variants::Tank);
    tank.aimAt(TankAt + Vector2(3000, 0));
    tank.startShooting();
    int fired = 0;
    int before = 0;
    float end = w.game.timer.time + 5.0f;
    while (w.game.timer.time < end) {
        w.step();
        int now = rockets(w);
        // Only rises count as shots, since a rocket that ends lowers the number: counts of 0, 1,
        // 0, 1 make two shots, not one.
        fired += std::max(0, now - before);
        before = now;
    }
    EXPECT_EQ(fired, 3);
}

TEST(Tank, ItsRocketsLeaveTheHullInEveryDirection) {
    // The rocket starts 50 units out; the hull must not set it off.
    for (int i = 0; i < 8; ++i) {
        VehicleWorld w;
        Tank& tank = w.add<Tank>(Class::Tank, 1, TankAt, Variants::Tank);
        // Steps of 45 degrees: i = 0 aims up along (0, -1) and i = 2 aims right along (1, 0).
        float a = float(i) * 0.7853982f;
        tank.aimAt(TankAt + Vector2(std::sin(a), -std::cos(a)) * 2000.0f);
        tank.startShooting();
        w.step(3);
        EXPECT_EQ(rockets(w), 1) << "direction " << i;
        // The energy must still be 8, which shows that no rocket went off against its own tank.
        EXPECT_EQ(tank.getEnergy()->getValue(), 8.0f) << "direction " << i;
    }
}

// A rocket flies at a point scattered within a square of side 15 around the aim.
TEST(Tank, ItsRocketsFlyAtTheAimScatteredWithinFifteenUnits) {
    VehicleWorld w;
    // Thirty tanks in a column 100 units apart give thirty samples of the scatter in a single
    // step, each firing to the right.
    for (uint32_t i = 0; i < 30; ++i) {
        Vector2 const at{1000, 200 + 100 * float(i)};
        Tank& tank = w.add<Tank>(Class::Tank, i + 1, at, Variants::Tank);
        tank.aimAt(at + Vector2(100, 0));
        tank.startShooting();
    }
    w.step();
    // The rocket leaves 50 units out, so the target lies 42.5 to 57.5 beyond and
    // at most 7.5 to the side.
    float widest = 0;
    int n = 0;
    for (auto const& a : w.game.actors)
        if (auto* rocket = dynamic_cast<Rocket*>(a.get())) {
            // A quarter turn is straight to the right, so this is the rocket's deviation from the
            // aim.
            widest = std::max(widest, std::abs(rocket->getAngle() - 1.5707964f));
            EXPECT_TRUE(w.game.map.isRegistered(rocket->getBody()));
            ++n;
        }
    EXPECT_EQ(n, 30);
    EXPECT_LE(widest, std::atan(7.5f / 42.5f) + 1e-4f);
    // At least one of the thirty must stray by more than 6 units in 50, or the scatter would be
    // missing or too narrow.
    EXPECT_GT(widest, std::atan(6.0f / 50.0f));
}

TEST(Tank, EachShotPuffsOneToThreeSmokeCloudsThirtyUnitsAlongTheShot) {
    VehicleWorld w;
    Tank& tank = w.add<Tank>(Class::Tank, 1, TankAt, Variants::Tank);
    tank.aimAt(TankAt + Vector2(3000, 0));
    tank.startShooting();
    // Stops in the step the first rocket appears, so the smoke counted below belongs to one shot.
    for (int i = 0; i < 10 && rockets(w) == 0; ++i)
        w.step();
    ASSERT_EQ(rockets(w), 1);
    // The rocket leaves 50 out; its puffs sit 30 further along.
    int puffs = 0;
    for (FX const& fx : w.game.fx->effects)
        puffs += fx.kind == FXKind::Smoke && GameGeometry::Distance(fx.position, TankAt + Vector2(80, 0)) < 5.0f;
    EXPECT_GE(puffs, 1);
    EXPECT_LE(puffs, 3);
}

TEST(Tank, AimingAtItsCentreFiresNothingAndATankAtZeroEnergyHoldsFire) {
    VehicleWorld w;
    Tank& tank = w.add<Tank>(Class::Tank, 1, TankAt, Variants::Tank);
    tank.aimAt(TankAt);
    tank.startShooting();
    w.step(5);
    EXPECT_EQ(rockets(w), 0);
    // The trigger is still held and this aim gives a proper direction, so only the missing energy
    // can keep the tank from firing.
    tank.aimAt(TankAt + Vector2(0, 2000));
    tank.getEnergy()->setValue(0);
    w.step(5);
    EXPECT_EQ(rockets(w), 0);
    EXPECT_TRUE(w.contains(&tank));
}

// The turret is drawn turned to the aim point, whichever way it lies, and
// keeps its direction when aimed at the tank's own centre.
TEST_F(TankTurret, IsDrawnTurnedToItsAimAndStaysPutWhenAimedAtItsCentre) {
    VehicleWorld w;
    Tank& tank = w.add<Tank>(Class::Tank, 1, TankAt, Variants::Tank);
    float const pi = std::numbers::pi_v<float>;
    // One tank goes through the cases in order, and the order matters: its own centre expects the
    // angle left over from the case before it.
    struct Case {
        char const* aim;
        Vector2 at;
        float angle; // 0 up the screen, growing clockwise
    } const cases[] = {
        {"right", TankAt + Vector2(300, 0), pi / 2},
        {"up", TankAt + Vector2(0, -300), 0},
        {"up and left", TankAt + Vector2(-200, -200), -pi / 4},
        {"left", TankAt + Vector2(-300, 0), -pi / 2},
        {"its own centre", TankAt, -pi / 2},
        {"down", TankAt + Vector2(0, 300), pi},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.aim);
        tank.aimAt(c.at);
        w.step();
        // Cleared after the step and right before render, so that only sprites from this one call
        // are compared.
        queued().clear();
        tank.render();
        EXPECT_NEAR(tank.getTurretAngle(), c.angle, 1e-5f);
        // The frame is picked by the expected angle, not the tank's own, so the drawing is checked
        // independently of getTurretAngle.
        Animation::Frame const* frame = renderer.pickFrame(Animations::tankTurret, c.angle, 0);
        ASSERT_NE(frame, nullptr);
        std::vector<Slice const*> turret;
        for (Sprite const& s : queued())
            if (s.layer == DrawLayer::Turrets)
                turret.push_back(s.slice);
        EXPECT_EQ(turret, std::vector<Slice const*>{frame->slice});
    }
}
