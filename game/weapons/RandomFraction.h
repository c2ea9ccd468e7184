#pragma once

#include "Common/Random.h"

// The simulation's random fraction in [0, 1]: the next number of the
// simulation's generator over 4294967295, in single precision. Each call is one
// draw, and the order of draws is part of the game's behaviour.
inline float randomFraction() { return float(double(Random::xorshift128()) / 4294967295.0); }
