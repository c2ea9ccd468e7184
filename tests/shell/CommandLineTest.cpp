#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(CommandLine, MuteWithCaptureIsRefusedBeforeAnyWindowOpens) {
    std::string const refusal = "--mute and --capture cannot be combined: the recording is the mix on its way to "
                                "the speakers, so muting it records silence.\n";
    std::vector<std::string> const orders[] = {
        {"--mute", "--capture", "x.mov"},
        {"--capture", "x.mov", "--mute"},
        {"--debug", "--capture", "x.mov", "--level", "grass-2-01", "--mute"},
    };
    for (auto const& args : orders) {
        // No display: a window attempt would fail with a different message.
        ProgramRun run(args, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11"});
        ASSERT_TRUE(run.started());
        EXPECT_EQ(run.wait(60s), 1) << args[0];
        EXPECT_EQ(run.standardError(), refusal) << args[0];
    }
}
