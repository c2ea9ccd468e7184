#pragma once

#include "Common/Vector2.h"

#include <cstdint>

// Fits the 800 x 600 virtual screen into the window. Letterbox keeps the virtual
// screen whole and centres it between two equal bars; the back buffer and the
// input mapping read where the picture lies from here.
struct Screen {
    struct SafeAreaInsets {
        float top = 0, left = 0, bottom = 0, right = 0;
    };

    Vector2 designSize{800, 600};
    Vector2 windowSize;      // drawable pixels
    Vector2 size;            // the virtual screen that screens draw into
    Vector2 viewportSize;    // points of the window that show the virtual screen
    int32_t fitMode = 0;     // 0 letterbox, 1 fixed width
    Vector2 margin;          // each bar's width as a fraction of the window
    SafeAreaInsets safeArea; // virtual-screen units
    float dpiScale = 1;      // pixels per point

    void update(Vector2 windowSize, float dpiScale, SafeAreaInsets insets);

    // No insets on this platform.
    static SafeAreaInsets safeAreaInsets() { return {}; }
};
