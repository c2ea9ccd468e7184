#pragma once

#include <cstdint>

constexpr uint32_t firstSoundId = 939;
constexpr uint32_t soundCount = 274;

// Asset name of each sound by id − firstSoundId; "" for the ids without one.
extern char const* const soundNames[soundCount];
