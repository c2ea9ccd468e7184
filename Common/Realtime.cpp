/*
 * Turns the platform's nanosecond counter into seconds since init and keeps the last frame's
 * length beside it.
 */
#include "Common/Realtime.h"

#include "Common/platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace {
uint64_t startNs = 0;
}

namespace Realtime {

double now = 0;
double dt = 0;
double steadyStep = 0;

void init() {
    startNs = clockNanoseconds();
    now = 0;
    dt = 0;
}

void update() {
    double const previous = now;
    now = steadyStep > 0 ? now + steadyStep : double(clockNanoseconds() - startNs) * 1e-9;
    dt = now - previous;
}

void sleep(uint32_t ms) {
    timespec remaining{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    timespec request{};
    do {
        // nanosleep writes the unslept time into remaining, so a retry asks only for the rest.
        request = remaining;
    } while (nanosleep(&request, &remaining) != 0 && errno == EINTR);
}

}
