/*
 * Reads the steady clock, which never steps back, as whole nanoseconds.
 */
#include "Common/platform/Clock.h"

#include <chrono>

uint64_t clockNanoseconds() {
    auto const now = std::chrono::steady_clock::now().time_since_epoch();
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
