#pragma once

#include <cstdint>

enum class VehicleState : uint32_t {
    Parked = 0,   // empty, waiting for a soldier
    Boarding = 1, // someone is inside, a follower of a passenger is still outside
    Driving = 2,
    Exiting = 3,    // passengers leave one by one
    LowBattery = 5, // the battery sound plays, then everybody gets out
};
