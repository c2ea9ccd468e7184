#pragma once

#include "Common/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

// The picture of the last frame as the back buffer holds it, before the
// window's grading: what the screens drew.
struct BackBufferPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the top
    Vector2 screen;            // the virtual screen the pixels span

    // Red, green and blue of the pixel under p, a point on the virtual screen.
    std::array<uint8_t, 3> at(Vector2 p) const;
    // The share of pixels with every channel below 8.
    float nearBlackShare() const;
};

BackBufferPicture readBackBuffer();

// Whether red, green and blue each lie within the blur that filtering at
// another scale gives: 24 levels.
bool sameColour(std::array<uint8_t, 3> a, std::array<uint8_t, 3> b);
