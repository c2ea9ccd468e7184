#pragma once

#include <cstdint>
#include <string_view>

struct DeviceInfo {
    uint8_t debuggerAttached = 0;
};

namespace Device {

// Computed once on first use (thread-safe) and kept.
DeviceInfo const& info();

// Reads the TracerPid line of a /proc/<pid>/status text; a missing or
// unreadable line counts as no debugger.
bool tracerAttached(std::string_view procStatus);

}
