/*
 * Classes of footing, numbered so that a higher value overrides a lower one.
 */
#pragma once

#include <cstdint>

enum class WaterClass : uint8_t {
    Dry = 0,
    Deep = 1,
    Shallow = 2,
    Raft = 3,
};
