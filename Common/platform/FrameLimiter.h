#pragma once

#include <cstdint>

// Sleeps out the rest of the display's refresh period when swapping buffers
// does not wait for the display, so frames never run faster than it shows them
// and, where the machine keeps up, come at the display's rate on average.
class FrameLimiter {
public:
    // vsync: whether the swap interval was accepted; refreshHz 0 means unknown.
    void start(bool vsync, int refreshHz);
    // After each swap.
    void endFrame();

    // Sleeps until the clock reads the given nanoseconds (not at all once it
    // has) and gives its reading then: wait(0) only reads it.
    static uint64_t waitUntil(uint64_t ns);

    // Reads the clock and sleeps on it: one hook for both, so that a clock a
    // test puts in is never slept on by the system's.
    uint64_t (*wait)(uint64_t untilNs) = waitUntil;

private:
    uint64_t periodNs = 16666667;
    uint64_t last = 0;
    // When the current frame is due to end.
    uint64_t due = 0;
    int fastFrames = 0;
    bool active = false;
};
