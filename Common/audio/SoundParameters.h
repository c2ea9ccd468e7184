#pragma once

#include "Common/audio/FrequencyParameter.h"
#include "Common/audio/GainParameter.h"
#include "Common/audio/SoundParameter.h"

// The five ramped settings a voice starts with, in the order the voice record
// keeps them.
struct SoundParameters {
    SoundParameter speed{1.0f, 1.0f, 1.0f};
    GainParameter gain{0.0f, 0.0f, 60.0f};
    SoundParameter pan{0.0f, 0.0f, 1.0f};
    FrequencyParameter lowpass{20000.0f, 20000.0f, 10.0f};
    FrequencyParameter highpass{20.0f, 20.0f, 10.0f};
};
