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
        EXPECT_EQ(run.wait(RunLimit), 1) << args[0];
        EXPECT_EQ(run.standardError(), refusal) << args[0];
    }
}

TEST(CommandLine, AWindowedRunWithoutADisplayStopsAtOnceNamingTheProblem) {
    ProgramRun run({"--level", "grass-2-01"}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_NE(run.standardError().find("Cannot open a window: no display"), std::string::npos) << run.standardError();
}

TEST(CommandLine, HeadlessRunsNeedNoDisplay) {
    // Standard error holds the soak's trace; the level check prints to standard output.
    struct Case {
        std::vector<std::string> args;
        char const* tells;
    } const cases[] = {{{"--soak", "grass-2-01"}, "soak 3600 "}, {{"--checklevels"}, ""}};
    for (auto const& [args, tells] : cases) {
        ProgramRun run(args, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
        ASSERT_TRUE(run.started());
        // A sanitizer build on a loaded machine needs far longer than a plain one.
        EXPECT_EQ(run.wait(600s), 0) << args[0] << "\n" << run.standardError();
        EXPECT_EQ(run.standardError().find("no display"), std::string::npos) << args[0];
        EXPECT_NE(run.standardError().find(tells), std::string::npos) << args[0];
    }
}
