#pragma once

#include <cstdint>

// How a voice plays, fixed when it starts; all zero plays a sound once.
struct SoundFlags {
    uint8_t loop = 0;   // wrap to the start instead of ending
    uint8_t muted = 0;  // advance through the sound without being heard
    uint8_t paused = 0; // neither advance, nor ramp, nor be heard
};
