/*
 * Formats the graphics layer's serious messages as single lines for standard error and ends the
 * process on level 0.
 */
#include "Common/GraphicsLog.h"

#include <fmt/format.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>

void GraphicsLog(char const*, uint32_t log_level, uint32_t, char const* message, uint32_t line, char const* fileName,
                 void*) {
    if (log_level > 1)
        return;
    char const* const levelName = log_level == 0 ? "panic" : "error";
    std::string const text = fmt::format("Sokol [{}] {} at {}:{}\n", levelName, message ? message : "null",
                                         fileName ? fileName : "null", line);
    std::fputs(text.c_str(), stderr);
    if (log_level == 0) {
        std::fflush(stderr);
        // The level is 0 here, so this fails wherever assertions are compiled in, after the
        // message has been flushed.
        assert(log_level != 0);
        // Release builds have no assertions, and a panic must still stop.
        std::abort();
    }
}
