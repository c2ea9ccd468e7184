/*
 * Keeps one program-wide test function; passing null makes every vehicle count as unoccupied.
 */
#include "game/weapons/VehicleTargetState.h"

namespace {

VehicleTargetTest vehicleTest = nullptr;

}

void setVehicleTargetTest(VehicleTargetTest test) { vehicleTest = test; }

bool isVehicleOccupied(Actor& vehicle) { return vehicleTest && vehicleTest(vehicle); }
