/*
 * Turns a level object into the actor its class names and hands the caller sole ownership. The
 * car, tank, raft, floating object and teleport are placed before they are returned, while the
 * river and the river area are returned straight from their constructors.
 */
#include "game/world/ActorBuilders.h"

#include "game/vehicles/FloatingObject.h"
#include "game/vehicles/Raft.h"
#include "game/vehicles/River.h"
#include "game/vehicles/RiverArea.h"
#include "game/vehicles/Tank.h"
#include "game/vehicles/Teleport.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/Actor.h"

std::unique_ptr<Actor> buildVehicleActor(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::Car: {
        auto car = std::make_unique<Vehicle>(game, object);
        car->place();
        return car;
    }
    case Class::Tank: {
        auto tank = std::make_unique<Tank>(game, object);
        tank->place();
        return tank;
    }
    case Class::Raft: {
        auto raft = std::make_unique<Raft>(game, object);
        raft->place();
        return raft;
    }
    case Class::River:
        return std::make_unique<River>(game, object);
    case Class::RiverArea:
        return std::make_unique<RiverArea>(game, object);
    case Class::FloatingObject: {
        auto flotsam = std::make_unique<FloatingObject>(game, object);
        flotsam->place();
        return flotsam;
    }
    case Class::Teleport: {
        auto pad = std::make_unique<Teleport>(game, object);
        pad->place();
        return pad;
    }
    // A class with no case here yields null, so the caller can tell it apart from a built actor.
    default:
        return nullptr;
    }
}
