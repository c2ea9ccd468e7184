#include <gtest/gtest.h>

#include "game/data/VariantTable.h"
#include "game/diagnostics/SoakRun.h"
#include "game/squad/PlayerControls.h"
#include "game/squad/Tombstone.h"
#include "game/strikes/Rocket.h"
#include "game/vehicles/Raft.h"
#include "game/vehicles/Tank.h"
#include "game/weapons/Grenade.h"
#include "tests/common/TextLines.h"
#include "tests/vehicles/VehicleWorld.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

TestActor& alienAt(TestWorld& w, Vector2 p) {
    TestActor& alien = *addTestActor(w.game, ActorKind::Alien);
    alien.energy = std::make_unique<EnergyNormal>(1000.0f, 0.0f);
    w.game.map.add(&alien.giveBody(BodyMaterial::Creature, p));
    return alien;
}

// A tiny level, so that the wander keeps the soldier by the start: one alien
// within grenade range, one beyond it.
TEST(SoakRun, TheSoldierThrowsEvery120StepsWithoutUsingGrenadesAndIsHurtEvery600) {
    TestWorld w({10, 10});
    Recruit& soldier = w.addRecruit({5, 5});
    soldier.getEnergy()->setValue(100);
    alienAt(w, {205, 5});
    alienAt(w, {5, 360});
    w.game.grenades = 3;
    PlayerControls controls;

    testing::internal::CaptureStderr();
    runSoak(w.game, controls);
    std::vector<std::string> trace = lines(testing::internal::GetCapturedStderr());

    ASSERT_EQ(trace.size(), 7u);
    // Each line before the step it names: the hits at 600, 1200 ... 3000 show one line late.
    EXPECT_EQ(trace[0], "soak 0 Playing recruits 100.000 aliens 1000.000 1000.000");
    EXPECT_EQ(trace[1].substr(0, 34), "soak 600 Playing recruits 100.000 ");
    EXPECT_EQ(trace[2].substr(0, 34), "soak 1200 Playing recruits 90.000 ");
    EXPECT_EQ(trace[6].substr(0, 34), "soak 3600 Playing recruits 50.000 ");
    EXPECT_EQ(w.game.grenades, 3) << "the script's grenades are not the squad's";
    EXPECT_EQ(w.game.unlimitedGrenades, 0);
    // Throws at steps 120 ... 3480, each a grenade's 2 to the near alien only;
    // the last is still on its fuse at the end.
    EXPECT_NE(trace[6].find(" aliens 944.000 1000.000"), std::string::npos) << trace[6];
    EXPECT_NEAR(w.game.timer.time, 60.0f, 0.005f) << "3600 steps";
    // The last, thrown at step 3480, has landed 2 s later.
    auto inFlight = w.all<Grenade>();
    ASSERT_EQ(inFlight.size(), 1u);
    EXPECT_TRUE(inFlight[0]->hasLanded());
}

TEST(SoakRun, GrenadesGoOnlyAtAnAlienNearerThan300) {
    for (float distance : {299.0f, 300.0f}) {
        // A level of no size: the wander keeps the soldier where he stands.
        TestWorld w({0, 0});
        Recruit& soldier = w.addRecruit({0, 0});
        soldier.getEnergy()->setValue(100);
        alienAt(w, {distance, 0});
        PlayerControls controls;
        testing::internal::CaptureStderr();
        runSoak(w.game, controls);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(w.all<Grenade>().size(), distance < 300 ? 1u : 0u) << distance;
    }
}

// The soldier boards the tank beside him; the script then drives it to
// (200, 200) firing, and spares its driver's hits until step 2400.
TEST(SoakRun, TheDriverGoesTo200x200FiringAndIsSparedUntilStep2400) {
    VehicleWorld w;
    w.add<Tank>(Class::Tank, 1, {1000, 1000}, Variants::Tank);
    Recruit& soldier = w.addRecruit({1000, 1100});
    soldier.getEnergy()->setValue(100);
    PlayerControls controls;

    testing::internal::CaptureStderr();
    runSoak(w.game, controls);
    std::vector<std::string> trace = lines(testing::internal::GetCapturedStderr());

    ASSERT_EQ(trace.size(), 7u);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(trace[size_t(i)], fmt::format("soak {} Playing recruits 100.000 aliens", i * 600));
    // The tank's 8 cannot take the hit at 2400: it blows up with its driver,
    // who is buried where it stood.
    EXPECT_EQ(trace[5], "soak 3000 Playing recruits aliens");
    auto graves = w.all<Tombstone>();
    ASSERT_EQ(graves.size(), 1u);
    EXPECT_LT(GameGeometry::Distance(graves[0]->getBody()->getPosition(), {200, 200}), 100.0f);
    // Nothing in the empty field stops a rocket: those it fired still fly.
    EXPECT_FALSE(w.all<Rocket>().empty());
}

TEST(SoakRun, OnARaftTheSoldierFiresFourHundredUnitsToItsRight) {
    VehicleWorld w;
    // The recoil pushes the raft left, onto the shore, where it stays.
    w.addWater({900, 0}, {3000, 4000}, BodyMaterial::DeepWater);
    w.addWater({0, 0}, {900, 4000}, BodyMaterial::Land);
    Raft& raft = w.add<Raft>(Class::Raft, 1, {1000, 1000});
    Recruit& soldier = w.addRecruit({1000, 1020});
    soldier.getEnergy()->setValue(100);
    PlayerControls controls;

    testing::internal::CaptureStderr();
    runSoak(w.game, controls);
    testing::internal::GetCapturedStderr();

    ASSERT_TRUE(raft.hasPassengers());
    Vector2 const at = raft.getBody()->getPosition();
    EXPECT_LT(at.x, 1000.0f);
    EXPECT_TRUE(soldier.isShooting());
    EXPECT_FLOAT_EQ(soldier.getGun().aim.x - at.x, 400.0f);
    EXPECT_NEAR(soldier.getGun().aim.y, at.y, 2.0f);
}

// A unit held by the player from the start, noting the step of each order
// and hit it gets.
struct RecordingUnit : TestUnit {
    struct RecordingEnergy : EnergyNormal {
        explicit RecordingEnergy(RecordingUnit& unit) : EnergyNormal(1000.0f, 0.0f), unit(unit) {}
        void damage(float amount) override {
            unit.hits.push_back({unit.step(), amount});
            EnergyNormal::damage(amount);
        }
        RecordingUnit& unit;
    };

    explicit RecordingUnit(Game& game) : TestUnit(game) { energy = std::make_unique<RecordingEnergy>(*this); }
    int step() const { return int(std::lround(game.timer.time / game.timer.stepLength())); }
    void goTo(Vector2 p) override {
        TestUnit::goTo(p);
        wanders.push_back(step());
        goals.push_back(p);
    }
    void splitSquad() override { splits.push_back(step()); }

    std::vector<int> wanders;
    std::vector<Vector2> goals;
    std::vector<int> splits;
    std::vector<std::pair<int, float>> hits;
};

RecordingUnit& heldUnit(TestWorld& w) {
    auto owned = std::make_unique<RecordingUnit>(w.game);
    RecordingUnit& unit = *owned;
    w.game.map.add(&unit.giveBody(BodyMaterial::Creature, {100, 100}));
    w.add(std::move(owned));
    w.game.playerController->setPlayer(&unit);
    return unit;
}

TEST(SoakRun, WithNothingToBoardTheUnitWandersEvery180StepsSplitsEvery900AndIsHitEvery600) {
    TestWorld w({1000, 500});
    RecordingUnit& unit = heldUnit(w);
    PlayerControls controls;

    testing::internal::CaptureStderr();
    runSoak(w.game, controls);
    testing::internal::GetCapturedStderr();

    std::vector<int> every180;
    for (int n = 0; n < 3600; n += 180)
        every180.push_back(n);
    EXPECT_EQ(unit.wanders, every180);
    for (Vector2 goal : unit.goals) {
        EXPECT_TRUE(goal.x >= 0 && goal.x <= 1000 && goal.y >= 0 && goal.y <= 500) << goal.x << ", " << goal.y;
    }
    EXPECT_EQ(unit.splits, (std::vector<int>{900, 1800, 2700}));
    const std::vector<std::pair<int, float>> hits = {
        {600, 10.0f}, {1200, 10.0f}, {1800, 10.0f}, {2400, 10.0f}, {3000, 10.0f}};
    EXPECT_EQ(unit.hits, hits);
}

// The unit is sent to the teleport on every eighth step; the wander comes
// only on the multiples of 180 that fall between those.
TEST(SoakRun, ATeleportDrawsTheUnitEveryEighthStepAndTheWanderTakesTheOthers) {
    TestWorld w({1000, 500});
    RecordingUnit& unit = heldUnit(w);
    TestActor& teleport = *addTestActor(w.game, ActorKind::Teleport);
    w.game.map.add(&teleport.giveBody(BodyMaterial::Creature, {700, 300}));
    PlayerControls controls;

    testing::internal::CaptureStderr();
    runSoak(w.game, controls);
    testing::internal::GetCapturedStderr();

    std::vector<int> expected;
    for (int n = 0; n < 3600; ++n)
        if (n % 8 == 0 || n % 180 == 0)
            expected.push_back(n);
    ASSERT_EQ(unit.wanders, expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        bool const toTeleport = expected[i] % 8 == 0;
        EXPECT_EQ(unit.goals[i].x == 700 && unit.goals[i].y == 300, toTeleport) << expected[i];
    }
}

} // namespace
