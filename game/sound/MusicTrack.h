#pragma once

#include <cstdint>

// What the shell asks the music player for: a sound of the catalogue (all
// bits set for none), its linear volume and whether it loops.
struct MusicTrack {
    static constexpr uint32_t none = 0xffffffffu;

    uint32_t sound = none;
    float volume = 1.0f;
    bool loop = false;
};
