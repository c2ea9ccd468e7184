#include "Common/Device.h"

#include <gtest/gtest.h>

TEST(Device, TracerPidTellsWhetherADebuggerIsAttached) {
    struct Case {
        char const* status;
        bool attached;
    };
    Case const cases[] = {
        {"Name:\tbrakmoor\nState:\tR (running)\nTracerPid:\t0\nUid:\t1000\n", false},
        {"Name:\tbrakmoor\nTracerPid:\t4242\nUid:\t1000\n", true},
        {"TracerPid:\t17", true},
        {"Name:\tbrakmoor\n", false},
        {"", false},
        {"TracerPid:\tgarbage\n", false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Device::tracerAttached(c.status), c.attached) << c.status;
}

TEST(Device, TestsRunWithoutADebugger) {
    EXPECT_EQ(Device::info().debuggerAttached, 0);
    // Computed once and kept.
    EXPECT_EQ(&Device::info(), &Device::info());
}
