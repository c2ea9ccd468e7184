#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"

#include <cstdint>
#include <vector>

// One animated thing's frames: a track per facing direction (1, 8 or 16), each
// a sequence of atlas slices with the hotspot that places them on the object.
// Picking the track for a heading and the frame for a time is the drawer's.
struct Animation {
    struct Frame {
        Slice const* slice = nullptr;
        // Where the untrimmed frame's top-left corner lies relative to the object's position.
        Vector2 hotspot;
    };

    struct Track {
        std::vector<Frame> frames;
        int32_t frameRate = 0;
        bool loop = true;
    };

    uint8_t directions = 1;
    float scale = 1;
    std::vector<Track> tracks;
};
