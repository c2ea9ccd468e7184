#pragma once

#include <cstdint>

// The mixer's name for a started sound: a voice index and the serial number
// the voice carried when the sound started. Serial 0 is "no sound". Only the
// submix that issued it can interpret it.
struct SoundID {
    uint8_t channel = 0;
    uint64_t serial = 0;

    friend bool operator==(SoundID const&, SoundID const&) = default;
};
