#pragma once

#include "Common/audio/AudioShared.h"

// A playback step or a pan position that ramps linearly toward its target;
// the rate is the time in seconds a change of one unit takes.
struct SoundParameter {
    AudioShared<float> value;
    AudioShared<float> target;
    AudioShared<float> rate;

    // Audio thread. A value the main thread sets meanwhile wins over the step.
    void step(double dt);
};
