#pragma once

#include "Common/Affine2.h"
#include "Common/Vector2.h"

// The world-to-screen transform of the played world. The camera writes minus
// its position into offset; pan and zoom stay at their start values.
struct Canvas {
    Vector2 offset;
    Vector2 scale{1, 1};
    Vector2 pan;
    float zoom = 1.0f;

    Affine2 toScreen(Vector2 screenSize) const;
    // Screen point to world point for that screen size.
    Vector2 fromScreen(Vector2 screenSize, Vector2 point) const;
};
