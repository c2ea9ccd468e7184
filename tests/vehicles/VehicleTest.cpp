/*
 * Follows a vehicle's squad from boarding to getting out. A controlled soldier's request, a
 * follower still on his way, a flat battery, deep water, lost energy or removal from the world
 * move the car between parked, boarding, driving, low battery and exiting. Tests put soldiers in
 * place by hand, step the world and check the state, who is inside or hidden, and whom the player
 * controls. Orders such as leaveVehicle change the state at once, but soldiers get in and out
 * during steps, so most checks on passengers come after one.
 */
#include "game/vehicles/Vehicle.h"
#include "game/data/VariantTable.h"
#include "game/scenes/ComicCaption.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Pickup.h"
#include "game/units/PlayerController.h"
#include "game/weapons/TargetFilterEnemyVisible.h"
#include "game/world/MapBlockingCheck.h"
#include "tests/audio/GameVoices.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

namespace {

constexpr Vector2 CarAt{1000, 1000};
// Just inside the car's 35-unit boarding circle, below it.
constexpr Vector2 Beside{1000, 1040};

Vehicle& addCar(VehicleWorld& w, bool flatBattery = false) {
    std::vector<LevelData::Property> props;
    // The property is left out altogether for a sound battery; it is read when the car is built,
    // so it cannot be added later.
    if (flatBattery)
        props.push_back({LevelData::PropertyKey::FlatBattery, "true"});
    return w.add<Vehicle>(Class::Car, 1, CarAt, Variants::WhiteCar, props);
}

// The controlled soldier asks to board beside the car and gets in.
Recruit& boardDriver(VehicleWorld& w, Vehicle& car) {
    Recruit& r = w.addRecruit(Beside);
    w.game.playerController->setPlayer(&r);
    r.requestBoarding();
    w.step();
    EXPECT_EQ(car.getPassengers().size(), 1u);
    // Still valid though he is now hidden inside: the world keeps him while he rides.
    return r;
}

// Lets tests unpack both soldiers with a structured binding; the references are to soldiers held
// by the world.
struct LeaderAndFollower {
    Recruit& leader;
    Recruit& follower;
};

// The controlled leader beside the car asks to board, his follower at `at`; one step on.
LeaderAndFollower askToBoardWithFollower(VehicleWorld& w, Vector2 at) {
    Recruit& leader = w.addRecruit(Beside);
    Recruit& follower = w.addRecruit(at);
    w.follow(follower, leader);
    w.game.playerController->setPlayer(&leader);
    // Only the leader asks. A follower in reach boards in this same step, while one further off
    // keeps the car waiting in Boarding.
    leader.requestBoarding();
    w.step();
    return {leader, follower};
}

}

TEST(Vehicle, BoardsOnlyOnARequestYoungerThanHalfASecond) {
    struct Case {
        float age;
        bool boards;
    } cases[] = {{0.0f, true}, {0.4f, true}, {0.6f, false}};
    for (Case c : cases) {
        VehicleWorld w;
        Vehicle& car = addCar(w);
        // 400 units off, out of reach, so the request can grow old before he is put beside the
        // car.
        Recruit& r = w.addRecruit({1000, 1400});
        w.game.playerController->setPlayer(&r);
        r.requestBoarding();
        w.runFor(c.age);
        r.getBody()->setPosition(Beside);
        // This step adds about 0.017 s to the age, so the 0.4 s case is still under half a second
        // when the car looks.
        w.step();
        EXPECT_EQ(car.getPassengers().size(), c.boards ? 1u : 0u) << "request age " << c.age;
        if (c.boards) {
            EXPECT_TRUE(r.isHidden());
            EXPECT_EQ(car.getState(), VehicleState::Driving);
            EXPECT_EQ(w.game.playerController->getPlayer(), &car);
        }
        // Holds for the refused request too: the hint depends on his being in reach, not on his
        // boarding.
        EXPECT_EQ(w.game.hintText, "Press E to get in or out.");
    }
}

// The hint comes once a level, for 4.0 s, to the controlled soldier in reach:
// not to a follower in reach, and not again when the soldier comes back.
TEST(Vehicle, TheBoardingHintShowsOnceForFourSecondsOnlyToTheControlledSoldier) {
    VehicleWorld w;
    addCar(w);
    Recruit& leader = w.addRecruit({1000, 1600});
    Recruit& follower = w.addRecruit(Beside);
    w.game.playerController->setPlayer(&leader);
    w.follow(follower, leader);
    auto shown = [&] { return !w.game.hintCaption->lines.empty(); };
    for (int i = 0; i < 30; ++i) {
        // Put back before each step, since he would otherwise walk off towards his leader.
        follower.getBody()->setPosition(Beside);
        w.step();
        ASSERT_FALSE(shown()) << "a follower in reach, step " << i;
    }

    follower.getBody()->setPosition({1000, 1700});
    leader.getBody()->setPosition(Beside);
    // A goal on his own spot keeps him standing there after the jump.
    leader.goTo(Beside);
    ASSERT_TRUE(w.stepUntil(0.1f, shown));
    EXPECT_EQ(w.game.hintCaption->lines, std::vector<std::string>{"Press E to get in or out."});
    // Shown from the step after the car saw him until 4.0 s after it saw him.
    float const from = w.now();
    ASSERT_TRUE(w.stepUntil(5.0f, [&] { return !shown(); })) << "still shown while he stands in reach";
    // The clock was read up to one step after the car saw him, so as little as 4.0 s less one
    // step, about 3.98 s, may be left. The extra hundredth of a step allows for rounding.
    EXPECT_GT(w.now() - from, 4.0f - w.dt() * 1.01f);
    EXPECT_LT(w.now() - from, 4.0f + 0.001f);

    // He must be out of reach for a whole step, so that the car sees him leave and his return
    // counts as a new arrival.
    leader.getBody()->setPosition({1000, 1400});
    leader.goTo({1000, 1400});
    w.step();
    leader.getBody()->setPosition(Beside);
    leader.goTo(Beside);
    EXPECT_FALSE(w.stepUntil(1.0f, shown)) << "shown again when he came back";
}

// Enemies shoot at the car only once it drives, not while it waits.
TEST(Vehicle, AFollowerBoardsAfterHisLeaderAndTheCarWaitsForHim) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Body enemy(nullptr, BodyMaterial::Creature);
    // 300 units above the car, with nothing between them, so sight is not what makes the filter
    // refuse.
    enemy.setPosition({1000, 700});
    MapBlockingCheck sight(&w.game.map);
    TargetFilterEnemyVisible enemies(&enemy, &sight);
    EXPECT_FALSE(enemies.acceptTarget(car)) << "parked and empty";
    auto [leader, follower] = askToBoardWithFollower(w, {1000, 1300});
    EXPECT_EQ(car.getState(), VehicleState::Boarding);
    EXPECT_FALSE(enemies.acceptTarget(car)) << "still waiting for the follower";
    // In reach to the right of the car; he needs no request of his own, as his leader is already
    // inside.
    follower.getBody()->setPosition({1040, 1000});
    w.step();
    EXPECT_EQ(car.getPassengers().size(), 2u);
    EXPECT_EQ(car.getState(), VehicleState::Driving);
    EXPECT_TRUE(enemies.acceptTarget(car));
}

TEST(Vehicle, ELetsTheSquadOutOnlyOnceTheCoastingCarStands) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& r = boardDriver(w, car);
    car.goTo(CarAt + Vector2(0, 1000)); // straight ahead: the car faces +y
    w.runFor(1.0f);
    Vector2 before = car.getBody()->getPosition();
    // One second of gathering 3.6 per step covers about 110 units.
    ASSERT_GT(before.y, CarAt.y + 100);

    // Asked while moving, the car only drops its input and begins to coast. The order is not
    // remembered: it has to be given again once the car stands.
    car.leaveVehicle();
    EXPECT_EQ(car.getState(), VehicleState::Driving);
    EXPECT_EQ(car.getInput(), Vector2(0, 0));
    w.step(10);
    // From about 216 the car covers some 30 units in ten steps, so 10 leaves room while still
    // ruling out a sudden stop.
    EXPECT_GT(car.getBody()->getPosition().y, before.y + 10) << "it coasts on";
    EXPECT_EQ(car.getPassengers().size(), 1u);

    // Losing maxSpeed / 1.2 per second, a car at 400 stands within 1.2 s.
    w.runFor(1.3f);
    Vector2 stopped = car.getBody()->getPosition();
    w.step();
    // A tenth of a unit per step is the limit under which leaveVehicle lets the squad out.
    EXPECT_LT(GameGeometry::Distance(car.getBody()->getPosition(), stopped), 0.1f);
    car.leaveVehicle();
    EXPECT_EQ(car.getState(), VehicleState::Exiting);
    w.step();
    EXPECT_TRUE(car.getPassengers().empty());
    EXPECT_FALSE(r.isHidden());
    // Control goes back from the car to the soldier who got out.
    EXPECT_EQ(w.game.playerController->getPlayer(), &r);
    EXPECT_EQ(car.getState(), VehicleState::Parked);
}

TEST(Vehicle, TheDoorShutsForEachSoldierGettingInAndOnceAsTheSquadGetsOut) {
    // Nothing is mixed here, so every sound started plays on for good.
    GameVoices voices;
    // Counts the sounds started since the test began, as none of them ends. The numbers only grow,
    // so later checks include the earlier ones.
    auto heard = [&](SoundSet set) {
        int n = 0;
        for (AudioSubmix::Channel const* v : voices.playing())
            n += GameVoices::playsOneOf(*v, set) ? 1 : 0;
        return n;
    };
    VehicleWorld w;
    // The sounds are positional; with the listener at the car they are near enough to be played.
    SetSoundListener(CarAt);
    Vehicle& car = addCar(w);
    askToBoardWithFollower(w, {1040, 1000});
    ASSERT_EQ(car.getPassengers().size(), 2u);
    EXPECT_EQ(heard(Sounds::CarDoorShut()), 2);
    EXPECT_EQ(heard(Sounds::CarEngineStart()), 1);
    EXPECT_EQ(heard(Sounds::CarEngineStop()), 0);
    w.step();
    car.leaveVehicle();
    ASSERT_EQ(car.getState(), VehicleState::Exiting);
    EXPECT_EQ(heard(Sounds::CarEngineStop()), 1);
    // Two from boarding and one for the order to leave, heard before anybody has stepped out.
    EXPECT_EQ(heard(Sounds::CarDoorShut()), 3);
    // Time for both: the first gets out on the next step, the second 2 s later.
    w.runFor(2.1f);
    ASSERT_TRUE(car.getPassengers().empty());
    EXPECT_EQ(heard(Sounds::CarDoorShut()), 3) << "none as each steps out";
}

TEST(Vehicle, ALeaverIsNotPickedUpAgainBeforeHeWasOutOfRange) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& r = boardDriver(w, car);
    w.step();
    car.leaveVehicle();
    w.step();
    ASSERT_FALSE(r.isHidden());
    // He has been walking away since he got out; this brings him back before the car has seen him
    // out of reach.
    r.getBody()->setPosition(Beside);
    r.requestBoarding();
    w.step();
    // The request is fresh and he is in reach, so only his having just left keeps him out.
    EXPECT_TRUE(car.getPassengers().empty());
    r.getBody()->setPosition({1000, 1300});
    // One step out of reach is enough for the car to treat him as a newcomer again.
    w.step();
    r.getBody()->setPosition(Beside);
    r.requestBoarding();
    w.step();
    EXPECT_EQ(car.getPassengers().size(), 1u);
}

// A leaver who leaves the world while still beside the car is forgotten, so
// the car never looks at him again.
TEST(Vehicle, ALeaverTakenFromTheWorldBesideTheCarIsForgotten) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& r = boardDriver(w, car);
    w.step();
    car.leaveVehicle();
    w.step();
    ASSERT_FALSE(r.isHidden());
    r.getBody()->setPosition(Beside);
    // Control is given up first, then his body leaves the map and last he leaves the world, so
    // neither the controller nor the map is left pointing at him.
    w.game.playerController->setPlayer(nullptr);
    w.game.map.remove(r.getBody());
    w.game.removeActor(&r);
    // The car has to get through a step with the leaver gone.
    w.step();
    Recruit& next = w.addRecruit(Beside);
    w.game.playerController->setPlayer(&next);
    next.requestBoarding();
    w.step();
    // The newcomer stands where the leaver stood and still boards, so the bar was on that soldier
    // and not on the place.
    EXPECT_EQ(car.getPassengers().size(), 1u);
}

TEST(Vehicle, PassengersLeaveASinkingCarTwoSecondsApartThenItGoes) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    auto [leader, follower] = askToBoardWithFollower(w, {1040, 1000});
    ASSERT_EQ(car.getPassengers().size(), 2u);

    // Covers 900 to 1100 both ways, with the car in the middle.
    w.addWater({900, 900}, {200, 200}, BodyMaterial::DeepWater);
    w.step();
    EXPECT_EQ(car.getState(), VehicleState::Exiting);
    // Unlike on dry land, nobody gets out straight away: the first leaves only after the full 2 s.
    EXPECT_EQ(car.getPassengers().size(), 2u);
    EXPECT_FLOAT_EQ(car.getOpacity(), 0.3f) << "under water";
    w.runFor(2.05f);
    EXPECT_EQ(car.getPassengers().size(), 1u);
    // They leave in the order they boarded, the leader first.
    EXPECT_FALSE(leader.isHidden());
    EXPECT_TRUE(follower.isHidden());
    // Brings the time in the water to a little under 4 s, just before the second may leave.
    w.runFor(1.9f);
    EXPECT_EQ(car.getPassengers().size(), 1u);
    w.runFor(0.2f);
    // The car goes as soon as its last passenger is out, and he is not lost with it.
    EXPECT_FALSE(w.contains(&car));
    EXPECT_FALSE(follower.isHidden());
}

TEST(Vehicle, AFlatBatteryLetsTheSquadOutAgainOneByOne) {
    VehicleWorld w;
    Vehicle& car = addCar(w, true);
    auto [leader, follower] = askToBoardWithFollower(w, {1040, 1000});
    ASSERT_EQ(car.getPassengers().size(), 2u);
    // Boarding ends as usual, but the car goes into this state in place of Driving.
    EXPECT_EQ(car.getState(), VehicleState::LowBattery);
    // Without a sound device the battery sound ends at once.
    w.step();
    EXPECT_EQ(car.getState(), VehicleState::Exiting);
    w.step();
    EXPECT_EQ(car.getPassengers().size(), 1u);
    // The leader got out in the step before; the follower is due 2 s after him.
    w.runFor(2.05f);
    EXPECT_TRUE(car.getPassengers().empty());
    EXPECT_EQ(car.getState(), VehicleState::Parked);
    // Compared exactly: with a flat battery the car has not moved at all.
    EXPECT_EQ(car.getBody()->getPosition(), CarAt);
}

// Each leaver steps out below the hull (the first free compass spot, 45 units
// out) and walks on: the car 55 units, the tank 50, shifted by 20 units per
// passenger still inside, less one, along the spot's direction turned by 45°.
TEST(Vehicle, LeaversWalkOnFromTheHullSpacedByThoseStillInside) {
    struct Case {
        Class cls;
        Variant variant;
        // How far below the vehicle's centre the goal lies before the sideways shift.
        float walk;
    } cases[] = {{Class::Car, Variants::WhiteCar, 55}, {Class::Tank, Variants::Tank, 50}};
    float const s = 0.70710677f; // (0, 1) turned by 45° is (-s, s)
    for (Case c : cases) {
        VehicleWorld w;
        Vehicle& v = w.add<Vehicle>(c.cls, 1, CarAt, c.variant);
        auto [leader, follower] = askToBoardWithFollower(w, {1040, 1000});
        ASSERT_EQ(v.getPassengers().size(), 2u) << c.walk;
        w.step();
        v.leaveVehicle();
        ASSERT_EQ(v.getState(), VehicleState::Exiting) << c.walk;
        w.step();
        ASSERT_FALSE(leader.isHidden()) << c.walk;
        // Where he is walking to, not where he stepped out.
        Vector2 const first = leader.getAgent().getGoal();
        // The follower is still inside, so the shift is 20 * 1 - 1 = 19 units along (-s, s). For
        // the car this gives about (986.6, 1068.4).
        EXPECT_NEAR(first.x, CarAt.x - 19 * s, 0.01f) << c.walk;
        EXPECT_NEAR(first.y, CarAt.y + c.walk + 19 * s, 0.01f) << c.walk;
        // Clear the spot below the hull for the last one out.
        leader.getBody()->setPosition({1500, 1500});
        w.runFor(2.05f);
        ASSERT_FALSE(follower.isHidden()) << c.walk;
        Vector2 const last = follower.getAgent().getGoal();
        // Nobody is left inside, so the shift is 20 * 0 - 1 = -1, a single unit the other way. For
        // the car this gives about (1000.7, 1054.3).
        EXPECT_NEAR(last.x, CarAt.x + s, 0.01f) << c.walk;
        EXPECT_NEAR(last.y, CarAt.y + c.walk - s, 0.01f) << c.walk;
    }
}

TEST(Vehicle, ACarriedBatteryRepairsTheCar) {
    VehicleWorld w;
    Vehicle& car = addCar(w, true);
    Recruit& r = w.addRecruit(Beside);
    auto battery = createPickup(w.game, {Class::PickupPortable, 9, {3000, 3000}, 0, Variants::CarBattery, {}});
    // Checked before it is used, as createPickup can come back with nothing.
    ASSERT_TRUE(battery);
    ASSERT_TRUE(r.carry(static_cast<Pickup*>(battery.get())));
    w.game.playerController->setPlayer(&r);
    r.requestBoarding();
    w.step();
    // Boarding with the battery in hand mends the car in the same step. It is used up in doing so,
    // and the car goes straight to Driving without passing through LowBattery.
    EXPECT_FALSE(car.hasFlatBattery());
    EXPECT_FALSE(r.isCarrying(Variants::CarBattery));
    EXPECT_EQ(car.getState(), VehicleState::Driving);
}

TEST(Vehicle, EnergyZeroStillDrivesAndTheNextHitKillsEveryoneInside) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    auto [leader, follower] = askToBoardWithFollower(w, {1040, 1000});
    ASSERT_EQ(car.getPassengers().size(), 2u);

    // The whole energy of a car, so it ends at exactly zero.
    car.getEnergy()->damage(2.0f);
    EXPECT_EQ(car.getEnergy()->getValue(), 0.0f);
    car.goTo(CarAt + Vector2(0, 1000));
    w.step(30);
    EXPECT_TRUE(w.contains(&car));
    EXPECT_GT(car.getBody()->getPosition().y, CarAt.y);

    car.getEnergy()->damage(0.5f);
    // The damage alone only lowers the value; the car blows up when it next steps.
    w.step();
    EXPECT_FALSE(w.contains(&car));
    // Those inside are put back in the world and take deadly damage, so they can still be examined
    // after the car is gone.
    for (Recruit* r : {&leader, &follower}) {
        EXPECT_FALSE(r->isHidden());
        EXPECT_LT(r->getEnergy()->getValue(), 0.0f);
    }
}

TEST(Vehicle, AFastCarRunsOverCreaturesAndCountsTheHits) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    boardDriver(w, car);
    car.goTo(CarAt + Vector2(0, 2000));
    w.runFor(1.0f);
    // Above this the car runs creatures over; below it, it would be stopped by the alien instead.
    ASSERT_GT(car.getSpeed(), 350.0f);
    // A body of an alien right in front of the car.
    struct Alien : Actor {
        // The box is given before the body goes on the map, so the map receives it complete and in
        // place.
        Alien(Game& g, Vector2 p) : body(this, BodyMaterial::Creature), energy(10, 0) {
            body.setPosition(p);
            body.addBox(20, 20);
            g.map.add(&body);
        }
        // It never acts, so the loss of energy measured below can only come from the car.
        float think() override { return 0; }
        ActorKind kind() const override { return ActorKind::Alien; }
        Body* getBody() override { return &body; }
        Energy* getEnergy() override { return &energy; }
        Body body;
        EnergyNormal energy;
    };
    Vector2 p = car.getBody()->getPosition() + Vector2(0, 40);
    Actor& alien = *w.game.addActor(std::make_unique<Alien>(w.game, p));
    w.step(30);
    EXPECT_LT(alien.getEnergy()->getValue(), 10.0f);
    EXPECT_GT(car.getRunOverCount(), 0);
    // A step of contact takes 3 and adds one to the count, so two hits leave 10 - 6 = 4. Comparing
    // with the count spares the test from knowing how many steps the contact lasts.
    EXPECT_FLOAT_EQ(alien.getEnergy()->getValue(), 10 - 3.0f * float(car.getRunOverCount())) << "3 a step";
    EXPECT_GT(car.getBody()->getPosition().y, p.y + 40) << "a fast car drives through";
}

TEST(Vehicle, ACarTakenFromTheWorldPutsItsPassengersBackOnTheMap) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& r = boardDriver(w, car);
    ASSERT_TRUE(r.isHidden());
    car.destroy();
    // No step is run in between: destroy itself has to let the passengers out. The car object
    // still exists here and can be asked about them.
    EXPECT_FALSE(r.isHidden());
    EXPECT_TRUE(car.getPassengers().empty());
}
