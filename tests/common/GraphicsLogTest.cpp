/*
 * Calls the graphics log callback directly and looks at stderr. Level 0 ends the process, level 1
 * prints one line, and levels 2 and 3 print nothing.
 */
#include "Common/GraphicsLog.h"

#include <gtest/gtest.h>

TEST(GraphicsLog, ErrorsPrintOneLineAndWarningsNothing) {
    struct Case {
        uint32_t level;
        char const* message;
        char const* file;
        char const* expected;
    };
    // A null message or file must come out as the word null, not be read as a string.
    Case const cases[] = {
        {1, "buffer too small", "gfx.cpp", "Sokol [error] buffer too small at gfx.cpp:42\n"},
        {1, nullptr, nullptr, "Sokol [error] null at null:42\n"},
        {2, "slow path", "gfx.cpp", ""},
        {3, "created", "gfx.cpp", ""},
    };
    for (Case const& c : cases) {
        ::testing::internal::CaptureStderr();
        GraphicsLog("gfx", c.level, 7, c.message, 42, c.file, nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected) << c.level;
    }
}

TEST(GraphicsLogDeathTest, APanicStopsTheProgram) {
    EXPECT_DEATH(GraphicsLog("gfx", 0, 1, "no device", 9, "gfx.cpp", nullptr),
                 "Sokol \\[panic\\] no device at gfx.cpp:9");
}
