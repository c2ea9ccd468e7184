#include "Common/platform/FrameLimiter.h"

#include <ctime>

void FrameLimiter::start(bool vsync, int refreshHz) {
    periodNs = 1000000000ull / uint64_t(refreshHz > 0 ? refreshHz : 60);
    active = !vsync;
    fastFrames = 0;
    last = clock();
}

void FrameLimiter::endFrame() {
    uint64_t now = clock();
    if (!active) {
        // A swap interval may be accepted and still not wait (no display
        // refresh under a virtual X server): notice frames that come too fast.
        fastFrames = now - last < periodNs / 2 ? fastFrames + 1 : 0;
        if (fastFrames >= 10)
            active = true;
    } else if (now - last < periodNs) {
        sleep(periodNs - (now - last));
        now = clock();
    }
    last = now;
}

void FrameLimiter::sleepNanoseconds(uint64_t ns) {
    timespec const wait{time_t(ns / 1000000000ull), long(ns % 1000000000ull)};
    nanosleep(&wait, nullptr);
}
