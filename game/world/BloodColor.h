#pragma once

#include <cstdint>

// The blood colour of a creature; 0 for actors that do not bleed.
enum class BloodColor : uint32_t {
    None = 0,
    Red = 1,
    Green = 2,
    Pink = 3,
};
