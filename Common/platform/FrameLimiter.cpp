#include "Common/platform/FrameLimiter.h"

#include "Common/platform/Clock.h"

#include <ctime>

void FrameLimiter::start(bool vsync, int refreshHz) {
    periodNs = 1000000000ull / uint64_t(refreshHz > 0 ? refreshHz : 60);
    active = !vsync;
    fastFrames = 0;
    last = clockNanoseconds();
}

void FrameLimiter::endFrame() {
    uint64_t now = clockNanoseconds();
    if (!active) {
        // A swap interval may be accepted and still not wait (no display
        // refresh under a virtual X server): notice frames that come too fast.
        fastFrames = now - last < periodNs / 2 ? fastFrames + 1 : 0;
        if (fastFrames >= 10)
            active = true;
    } else if (now - last < periodNs) {
        uint64_t const rest = periodNs - (now - last);
        timespec const wait{time_t(rest / 1000000000ull), long(rest % 1000000000ull)};
        nanosleep(&wait, nullptr);
        now = clockNanoseconds();
    }
    last = now;
}
