/*
 * Holds one callback that runs either through run() or at exit(), whichever comes first.
 */
#include "Common/ExitSteps.h"

#include <cstdlib>

namespace {

void (*pending)() = nullptr;

}

namespace ExitSteps {

void set(void (*steps)()) {
    static bool const registered = std::atexit(run) == 0;
    (void)registered;
    pending = steps;
}

void run() {
    void (*steps)() = pending;
    // Cleared before the call, so steps that call run() again find nothing.
    pending = nullptr;
    if (steps)
        steps();
}

}
