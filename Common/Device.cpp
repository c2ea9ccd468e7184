/*
 * Looks up, once per process, whether a tracer is attached to it. info() feeds the process's own
 * status text to tracerAttached(), which walks it line by line and judges the first line that
 * carries the key.
 */
#include "Common/Device.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Device {

bool tracerAttached(std::string_view status) {
    constexpr std::string_view key = "TracerPid:";
    size_t at = 0;
    while (at < status.size()) {
        size_t end = status.find('\n', at);
        if (end == std::string_view::npos)
            end = status.size();
        std::string_view const line = status.substr(at, end - at);
        if (line.substr(0, key.size()) == key) {
            for (char ch : line.substr(key.size())) {
                if (ch >= '1' && ch <= '9')
                    return true;
                // Blanks and zeros are skipped, so "TracerPid:\t0" runs to the line's end and
                // gives false, while "TracerPid:\t1042" returns true at the 1.
                if (ch != ' ' && ch != '\t' && ch != '0')
                    return false;
            }
            return false;
        }
        at = end + 1;
    }
    return false;
}

DeviceInfo const& info() {
    static DeviceInfo const device = [] {
        DeviceInfo d;
        std::ifstream in("/proc/self/status");
        std::stringstream text;
        text << in.rdbuf();
        d.debuggerAttached = tracerAttached(text.str()) ? 1 : 0;
        return d;
    }();
    return device;
}

}
