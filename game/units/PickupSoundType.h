#pragma once

#include <cstdint>

// The sound a collected pickup asks its collector to play; other values play nothing.
enum class PickupSoundType : uint32_t {
    Ammo = 0,
    Money = 1,
    Hint = 2,
    Portable = 3,
    RankBoost = 4,
    TimeFast = 5,
    TimeSlow = 6,
};
