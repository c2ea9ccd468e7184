#include "Common/platform/FrameLimiter.h"

#include "Common/platform/Clock.h"

#include <cerrno>
#include <ctime>

void FrameLimiter::start(bool vsync, int refreshHz) {
    periodNs = 1000000000ull / uint64_t(refreshHz > 0 ? refreshHz : 60);
    active = !vsync;
    fastFrames = 0;
    last = wait(0);
    due = last + periodNs;
}

void FrameLimiter::endFrame() {
    uint64_t const now = wait(0);
    if (!active) {
        // A swap interval may be accepted and still not wait (no display
        // refresh under a virtual X server): notice frames that come too fast.
        fastFrames = now - last < periodNs / 2 ? fastFrames + 1 : 0;
        if (fastFrames >= 10)
            active = true;
        last = now;
        due = now + periodNs;
        return;
    }
    // Frames keep to a grid of whole periods: a sleep that wakes late, or a
    // slow frame, is made up by the frames after it instead of adding up.
    // More than a period behind, the grid starts again from now.
    if (now > due + periodNs)
        due = now;
    last = wait(due);
    due += periodNs;
}

uint64_t FrameLimiter::waitUntil(uint64_t ns) {
    // The clock reads CLOCK_MONOTONIC, the clock slept on here.
    if (ns <= clockNanoseconds())
        return clockNanoseconds();
    timespec const at{time_t(ns / 1000000000ull), long(ns % 1000000000ull)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
    return clockNanoseconds();
}
