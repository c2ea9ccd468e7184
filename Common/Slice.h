#pragma once

#include <cstdint>

// One picture on a layered atlas: where its trimmed pixels lie and how they sit
// inside the untrimmed frame. Generated records are constants; the renderer
// makes shifted copies of some of them, so code compares slices by value only
// where it made the copy itself.
struct Slice {
    int32_t sourceWidth;
    int32_t sourceHeight;
    int32_t trimX;
    int32_t trimY;
    int32_t atlasX;
    int32_t atlasY;
    int32_t width;
    int32_t height;
    int32_t page; // atlas layer; never negative
};

// Where the untrimmed frame's top-left corner lies relative to the object's
// position, in pixels (so usually negative). Kept beside the slice table for
// the animation frames whose hotspots come with the art.
struct SliceHotspot {
    float x;
    float y;
};
