/*
 * Steers cars and a tank through the player's own controls: a test fills an Input with clicks,
 * keys or held buttons, runs one PlayerControls frame, and steps the world so that the vehicle
 * acts on it. Boarding is mostly set up without the controls, by a request from the controlled
 * soldier and one step, after which the player controller holds the vehicle instead of him.
 * Several tests then hand control to a far-off soldier, to tell a car that is merely driven from
 * the one the player commands.
 */
#include "Common/Input.h"
#include "game/data/VariantTable.h"
#include "game/squad/Pickup.h"
#include "game/squad/PlayerControls.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/Tank.h"
#include "game/vehicles/Vehicle.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr Vector2 CarAt{1000, 1000};
// 40 units below the car's centre, near enough for a boarding request to be met on the next step.
constexpr Vector2 Beside{1000, 1040};

Vehicle& addCar(VehicleWorld& w, uint32_t id = 1, Vector2 at = CarAt) {
    return w.add<Vehicle>(Class::Car, id, at, Variants::WhiteCar);
}

// One frame of the player's controls, the screen showing the world one to one.
void controlsFrame(VehicleWorld& w, PlayerControls& controls, Input& input) {
    controls.update(
        w.game, *w.game.playerController, input, [](Vector2 p) { return p; }, w.now());
    // Events last one frame; left here, the same click or key press would be handled again by the
    // next call. Held keys and mouse buttons are separate state and stay set until a test changes
    // them.
    input.events.clear();
}

// Only queues the press: nothing reacts before the next controlsFrame.
void click(Input& input, Vector2 at) {
    InputEvent e;
    e.type = InputEventType::MouseDown;
    e.position = at;
    e.button = 1;
    input.events.push_back(e);
}

// The caller owns the pickup, which is not in the world until it is passed to addActor.
std::unique_ptr<Actor> battery(VehicleWorld& w, Vector2 at) {
    LevelData::Object object{Class::PickupPortable, 9, at, 0, Variants::CarBattery, {}};
    return createPickup(w.game, object);
}

}

TEST(VehicleCommands, AClickTakesTheDrivenCarThenLetsItsSquadOutAndAnEmptyCarIgnoresIt) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Vehicle& empty = addCar(w, 2, {2000, 1000});
    Recruit& driver = w.addRecruit(Beside);
    Recruit& other = w.addRecruit({3000, 3000});
    w.control(driver);
    driver.requestBoarding();
    w.step();
    ASSERT_EQ(car.getState(), VehicleState::Driving);
    // Control moves away from the boarded car, so it is driven but not the player's, the state in
    // which a click takes it over.
    w.control(other);

    // A soldier stands under each car: a click a car does not take goes on to him.
    Recruit& byEmpty = w.addRecruit({2000, 1000});
    Recruit& byCar = w.addRecruit(CarAt);

    PlayerControls controls;
    Input input;
    click(input, {2000, 1000});
    controlsFrame(w, controls, input);
    EXPECT_EQ(w.game.playerController->getPlayer(), &byEmpty) << "a parked car takes no click";
    EXPECT_EQ(empty.getState(), VehicleState::Parked);

    w.control(other);
    click(input, CarAt);
    controlsFrame(w, controls, input);
    EXPECT_EQ(w.game.playerController->getPlayer(), &car);
    // He stands at the very spot clicked, so this shows that the car comes before the soldier
    // under it.
    EXPECT_NE(w.game.playerController->getPlayer(), &byCar);
    EXPECT_EQ(car.getState(), VehicleState::Driving);

    // Clicked again while controlled and standing: the squad gets out.
    w.step();
    click(input, CarAt);
    controlsFrame(w, controls, input);
    EXPECT_EQ(car.getState(), VehicleState::Exiting);
    // The click only starts the exit; the lone driver steps out in the step after it.
    w.step();
    EXPECT_TRUE(car.getPassengers().empty());
    EXPECT_FALSE(driver.isHidden());
}

TEST(VehicleCommands, PressingEBesideACarGetsInAndPressingItInTheStandingCarGetsOut) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& driver = w.addRecruit(Beside);
    w.control(driver);
    PlayerControls controls;
    Input input;
    // The step belongs to the press: the controls only pass on the wish, and the vehicle lets
    // soldiers in or out when the world steps.
    auto pressE = [&] {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = KeyCode::E;
        input.events.push_back(e);
        controlsFrame(w, controls, input);
        w.step();
    };

    pressE();
    EXPECT_EQ(car.getPassengers().size(), 1u);
    EXPECT_EQ(w.game.playerController->getPlayer(), &car);
    // The controlled unit is now the car, so the same key asks it to let the squad out. It has not
    // moved and counts as standing.
    pressE();
    EXPECT_EQ(car.getState(), VehicleState::Parked) << "the one passenger is out";
    EXPECT_TRUE(car.getPassengers().empty());
    EXPECT_EQ(w.game.playerController->getPlayer(), &driver);
}

TEST(VehicleCommands, ReleasingTheMovementKeysLetsTheCarCoastToAStop) {
    VehicleWorld w;
    Vehicle& car = addCar(w);
    Recruit& driver = w.addRecruit(Beside);
    w.control(driver);
    driver.requestBoarding();
    w.step();
    ASSERT_EQ(w.game.playerController->getPlayer(), &car);

    PlayerControls controls;
    Input input;
    input.keys[uint8_t(KeyCode::S)] = 1; // the car faces +y, down the screen
    controlsFrame(w, controls, input);
    EXPECT_NE(car.getInput(), Vector2(0, 0));
    // No controls frame runs in this second; the car goes on with the input it was last given.
    w.runFor(1.0f);
    float const cruising = car.getSpeed();
    ASSERT_GT(cruising, 100);

    input.keys[uint8_t(KeyCode::S)] = 0;
    controlsFrame(w, controls, input);
    EXPECT_EQ(car.getInput(), Vector2(0, 0));
    // At 3.6 more per step the car moves at about 216 after 60 steps. Coasting takes off 400 /
    // 1.2, about 333 a second, so it still rolls after 0.3 s and stands after some 0.65 s, well
    // within the 1.5 s given in all.
    w.runFor(0.3f);
    EXPECT_GT(car.getSpeed(), 0) << "it rolls on";
    EXPECT_LT(car.getSpeed(), cruising);
    w.runFor(1.2f);
    EXPECT_EQ(car.getSpeed(), 0);
}

TEST(VehicleCommands, TheDrivenCarHandsAPickupToTheFirstPassengerWithFreeHands) {
    struct Case {
        char const* name;
        bool controlled;
        bool taken;
    } const cases[] = {{"driven", true, true}, {"while another unit is controlled", false, false}};
    for (Case const& c : cases) {
        VehicleWorld w;
        Vehicle& car = addCar(w);
        Recruit& leader = w.addRecruit(Beside);
        Recruit& follower = w.addRecruit({1040, 1000});
        Recruit& other = w.addRecruit({3000, 3000});
        w.follow(follower, leader);
        // The first to board already has his hands full.
        std::unique_ptr<Actor> held = battery(w, {3000, 3000});
        // The car has no flat battery, so boarding does not use this one up and the leader's hands
        // stay full.
        ASSERT_TRUE(leader.carry(static_cast<Pickup*>(held.get())));
        w.control(leader);
        leader.requestBoarding();
        w.step();
        ASSERT_EQ(car.getPassengers().size(), 2u) << c.name;
        if (!c.controlled)
            w.control(other);

        // Put in the world directly, not through VehicleWorld::add, so the test has to link it
        // itself. It lies right under the car.
        Actor* lying = w.game.addActor(battery(w, CarAt));
        static_cast<Pickup*>(lying)->link({});
        w.step(2);
        EXPECT_EQ(w.contains(lying), !c.taken) << c.name;
        EXPECT_EQ(follower.isCarrying(Variants::CarBattery), c.taken) << c.name;
        // Having control is not enough to get the pickup: this soldier is far from it in both
        // cases.
        EXPECT_FALSE(other.isCarrying(Variants::CarBattery)) << c.name;
    }
}

TEST(VehicleCommands, TheDrivenTankFiresWhileTheButtonIsHeldAndTheCameraFollowsIt) {
    VehicleWorld w;
    Tank& tank = w.add<Tank>(Class::Tank, 1, CarAt, Variants::Tank);
    Recruit& driver = w.addRecruit(Beside);
    w.control(driver);
    driver.requestBoarding();
    w.step();
    ASSERT_EQ(w.game.playerController->getPlayer(), &tank);
    // Rockets that leave the barrel within the time given.
    auto fired = [&](float seconds) {
        // Adds up only the rises from step to step, so a rocket that hits something and vanishes
        // is not taken off again: counts of 0, 1, 0, 1 give 2. A shot in the same step as a loss
        // would go unnoticed.
        int n = 0, before = w.count(ActorKind::Projectile);
        float const end = w.now() + seconds;
        while (w.now() < end) {
            w.step();
            int const now = w.count(ActorKind::Projectile);
            n += std::max(0, now - before);
            before = now;
        }
        return n;
    };

    PlayerControls controls;
    Input input;
    input.mousePosition = CarAt + Vector2(2000, 0); // the aim, far to the right
    input.mouseButtons = 1;
    controlsFrame(w, controls, input);
    EXPECT_TRUE(tank.isShooting());
    // With shots at about 0 s and 2 s, the third would come at 4 s, outside the 2.5 s watched.
    EXPECT_EQ(fired(2.5f), 2) << "one at once, one 2 s later";

    input.mouseButtons = 0;
    controlsFrame(w, controls, input);
    EXPECT_FALSE(tank.isShooting());
    // Longer than two firing intervals, so a tank still shooting could not pass by chance.
    EXPECT_EQ(fired(4.5f), 0);

    Vector2 target;
    // The result tells whether there is anything to follow; the position comes back through the
    // second argument.
    ASSERT_TRUE(controls.getCameraTarget(*w.game.playerController, target));
    EXPECT_EQ(target, tank.getBody()->getPosition());
}
