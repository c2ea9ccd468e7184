#pragma once

class Actor;

// Whether enemies shoot at a vehicle: while it is driven, lets its passengers
// out or sounds its low battery. The vehicle family installs the test with its
// class; until then no vehicle is a target.
using VehicleTargetTest = bool (*)(Actor& vehicle);

void setVehicleTargetTest(VehicleTargetTest test);
bool isVehicleOccupied(Actor& vehicle);
