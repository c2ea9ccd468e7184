#pragma once

#include <cstdint>

// The monotonic high-resolution clock: nanoseconds from an arbitrary start.
uint64_t clockNanoseconds();
