/*
 * Prints step names to standard error when tracing is on. The environment is read at the first
 * call only, so later changes have no effect.
 */
#include "game/shell/StepTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void traceStep(char const* name) {
    static bool const enabled = [] {
        char const* value = std::getenv("BRAKMOOR_TRACE_STEPS");
        return value && std::strcmp(value, "1") == 0;
    }();
    if (enabled)
        std::fprintf(stderr, "step: %s\n", name);
}
