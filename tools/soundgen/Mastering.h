#pragma once

#include "tools/soundgen/SoundClass.h"

#include <vector>

// Finishes a synthesised sound for the bank: takes the DC out, brings it to
// its class's loudness under a ceiling that leaves the codec room, and makes
// its ends (or its loop seam) meet silence without a step. It does not change
// a sound's length.
void MasterSound(std::vector<float>& samples, int channels, Shape shape, SoundClass const& soundClass);
