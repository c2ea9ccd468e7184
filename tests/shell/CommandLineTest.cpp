#include "game/levels/LevelRegistry.h"
#include "game/shell/LevelFlow.h"
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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

// The name after --level, written in capitals, finds the level it names; the
// names together hold every letter of the alphabet that any level name holds,
// A to Z but X, which no level name has.
TEST(CommandLine, ALevelNameInCapitalsFindsItsLevelWhateverItsLetters) {
    struct Case {
        char const* given;
        char const* file;
    } const cases[] = {
        {"SNOW-GUNZ-YO", "snow-gunz-yo.xml"},
        {"HQ-WEATHER", "hq-weather.xml"},
        {"GRASS-JOIN-THE-ARMY", "grass-join-the-army.xml"},
        {"SAND-IT'S-TRICKY", "sand-it's-tricky.xml"},
        {"GRASS-STAYIN'-ALIVE", "grass-stayin'-alive.xml"},
        {"SNOW-FOUND-MY-ROSEBUD", "snow-found-my-rosebud.xml"},
        {"SNOW-ACCEPT-MY-SACRIFICE", "snow-accept-my-sacrifice.xml"},
    };
    std::set<char> given;
    for (Case const& c : cases) {
        int32_t const index = findLevel(c.given);
        EXPECT_GE(index, 0) << c.given;
        if (index >= 0) {
            EXPECT_EQ(getLevelData(unsigned(index)).file, c.file) << c.given;
        }
        for (char const* l = c.given; *l; ++l)
            if (*l >= 'A' && *l <= 'Z')
                given.insert(char(*l - 'A' + 'a'));
    }
    std::set<char> named;
    for (int i = 0; i < getLevelCount(); ++i)
        for (char l : getLevelData(unsigned(i)).file.substr(0, getLevelData(unsigned(i)).file.size() - 4))
            if (l >= 'a' && l <= 'z')
                named.insert(l);
    EXPECT_EQ(given, named);
}
