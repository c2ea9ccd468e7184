#pragma once

#include <cstdint>

// What the immediate-mode screens keep between frames: the widget under the
// pointer (hot), the one being pressed (active) and the pointer behind the last
// change, a touch id or 0 for mouse and keyboard. Widgets themselves are
// described anew every frame (Button). Main thread only.
struct GUI {
    int64_t hot = 0;
    int64_t active = 0;
    uint64_t data = 0;

    // Refused while another widget is pressed; true when allowed, also when
    // the widget already was hot.
    bool makeHot(int64_t id, uint64_t pointer);
    // Only a release (id 0) or a press while nothing is pressed takes effect.
    void makeActive(int64_t id, uint64_t pointer);
    void reset();
};
