#pragma once

#include "Common/Random.h"

#include <cstdint>

// Counts the numbers the simulation's generator gives between two calls.
class DrawCounter {
public:
    // Draws made since construction or the last call.
    int64_t count() {
        uint64_t const before = start;
        start = Random::xorshift128Draws();
        return int64_t(start - before);
    }

private:
    uint64_t start = Random::xorshift128Draws();
};
