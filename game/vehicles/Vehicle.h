#pragma once

#include "game/levels/LevelData.h"
#include "game/render/Animation.h"
#include "game/sound/SoundHandle.h"
#include "game/sound/SoundSet.h"
#include "game/units/Controllable.h"
#include "game/vehicles/VehicleParameters.h"
#include "game/vehicles/VehicleState.h"
#include "game/weapons/ExplosionType.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MovementTracker.h"
#include "game/world/PathFindingAgent.h"
#include "game/world/WaterState.h"

#include <memory>
#include <vector>

class Game;
class Raft;
class Recruit;

// The drivable car, and the base of the tank. While the squad sits inside,
// the player's commands reach the vehicle. It picks up the controlled soldier
// and his followers, steers by heading and throttle, runs over creatures at
// speed, crashes, sinks in deep water, rides rafts, lets its passengers out
// one by one, may have a flat battery that a carried car battery repairs, and
// explodes (killing whoever is inside) when its energy falls below zero.
class Vehicle : public Actor, public Controllable {
public:
    Vehicle(Game& game, LevelData::Object const& object, VehicleParameters parameters, Animation const* animation,
            ExplosionType explosionType, bool isTank);
    // The car.
    Vehicle(Game& game, LevelData::Object const& object);

    void place();

    // Actor
    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::Vehicle; }
    Controllable* getControllable() override { return this; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }
    MovementTracker* getMovementTracker() override { return &tracker; }
    void actorRemoved(Actor* a) override;

    // Controllable
    void goTo(Vector2 p) override;
    void coast() override;
    void aimAt(Vector2) override {}
    void leaveVehicle() override;
    void startShooting() override {}
    void stopShooting() override {}
    bool isShooting() const override { return false; }
    void throwGrenade() override {}
    bool onClick() override;
    std::vector<Controllable*> getControlGroup() override { return {this}; }
    bool isControlled() const override;
    void requestBoarding() override {}
    void splitSquad() override {}
    void startControlling() override {}
    void stopControlling() override {}
    bool carry(Pickup* item) override;
    bool isCarrying(Variant) const override { return false; }
    bool drop(Variant, bool) override { return false; }
    void playPickupSound(PickupSoundType) override {}

    float getOpacity() const;
    void halt();

    VehicleState getState() const { return state; }
    // Driving, letting its passengers out or sounding its low battery: what
    // enemies shoot at. A car still waiting for a follower does not count.
    bool isOccupied() const { return state > VehicleState::Boarding; }
    std::vector<Recruit*> const& getPassengers() const { return passengers; }
    bool hasFlatBattery() const { return flatBattery; }
    float getSpeed() const { return speed; }
    float getHeading() const { return heading; }
    Vector2 getInput() const { return input; }
    int getRunOverCount() const { return runOverCount; }
    WaterState const& getWaterState() const { return waterState; }

protected:
    Game& game;
    Body body;
    EnergyNormal energy;
    MapBlockingCheck blockingCheck;
    MovementTracker tracker;
    std::unique_ptr<PathFindingAgent> agent;
    VehicleParameters parameters;
    SoundSet engineStartSounds{};
    SoundSet engineLoopSounds{};
    SoundSet engineStopSounds{};
    SoundHandle engineLoopHandle;
    SoundHandle engineStartHandle;
    uint8_t engineStarted = 0;
    Animation const* animation;
    ExplosionType explosionType;
    uint8_t isTank;

private:
    void updateRaft();
    void pickUpPassengers(float t);
    bool inEnterRange(Recruit& r) const;
    void passengerEnter(Recruit& r);
    void passengerExit(float t);
    void exitPassengers(float t);
    void steer(float dt);
    void move(float t, float dt);
    void whirlDust(float t);
    void runOver();
    void explode();
    void updateEngineSound();

    VehicleState state = VehicleState::Parked;
    WaterState waterState;
    // Boarding order; the first is the first to leave.
    std::vector<Recruit*> passengers;
    // Left and still within reach: they board again only after being out of range once.
    std::vector<Recruit*> recentlyExited;
    float speed = 0;
    Vector2 input;
    int32_t direction = 1;
    uint8_t reversePending = 0;
    uint8_t flatBattery = 0;
    float lastExitTime = 0;
    float lastDustTime = 0;
    Raft* raft = nullptr;
    float heading = 3.14159265f;
    // Run-over hits dealt, one per damaged body per step.
    int runOverCount = 0;
};
