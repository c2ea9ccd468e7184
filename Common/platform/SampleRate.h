#pragma once

#include <cstdint>

// The one rate of the game's audio, in frames per second: the output device
// is opened at it, the mixer and the movie capture run at it, and the sound
// generator writes the banks at it, which store no rate of their own.
inline constexpr uint32_t SampleRate = 44100;
