#pragma once

#include "Common/platform/Clock.h"

#include <cstdint>

// Sleeps out the rest of the display's refresh period when swapping buffers
// does not wait for the display, so frames never run faster than it shows them.
class FrameLimiter {
public:
    // vsync: whether the swap interval was accepted; refreshHz 0 means unknown.
    void start(bool vsync, int refreshHz);
    // After each swap.
    void endFrame();

    // The clock it reads and the sleep that waits out the rest, both in
    // nanoseconds; a test gives its own to decide frame lengths itself.
    uint64_t (*clock)() = clockNanoseconds;
    void (*sleep)(uint64_t ns) = sleepNanoseconds;

private:
    static void sleepNanoseconds(uint64_t ns);

    uint64_t periodNs = 16666667;
    uint64_t last = 0;
    int fastFrames = 0;
    bool active = false;
};
