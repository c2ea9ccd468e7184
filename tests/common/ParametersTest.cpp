/*
 * Checks command-line parsing by running argument lists through parse() and looking at the
 * Parameters that come back. Flags set a byte to 1, value options take the argument after them,
 * and unknown arguments are skipped. Clashing options are looked for afterwards, by
 * parametersConflict() on the finished result.
 */
#include "Common/Parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The vector is a copy, so the program name can go in front as argv[0]. It is gone on return, but
// capture is still read later, so the argument text must outlive the result.
Parameters parse(std::vector<char const*> args) {
    args.insert(args.begin(), "brakmoor");
    Parameters p;
    parseParameters(p, int(args.size()), args.data());
    return p;
}

}

TEST(Parameters, NoArgumentsLeaveEverythingOff) {
    Parameters const p = parse({});
    // The flags are unsigned bytes, so the sum is 0 only if each of them is 0.
    EXPECT_EQ(p.mute + p.here + p.debug + p.overlays + p.checklevels + p.report + p.test, 0);
    EXPECT_EQ(p.capture, nullptr);
    EXPECT_TRUE(p.level.empty());
    EXPECT_TRUE(p.soak.empty());
    EXPECT_EQ(p.speed, 0);
}

TEST(Parameters, FlagsAreMatchedExactly) {
    struct Case {
        char const* arg;
        uint8_t Parameters::*member;
    };
    Case const cases[] = {
        {"--mute", &Parameters::mute},
        {"--here", &Parameters::here},
        {"--debug", &Parameters::debug},
        {"--overlays", &Parameters::overlays},
        {"--checklevels", &Parameters::checklevels},
        {"--report", &Parameters::report},
        {"--test", &Parameters::test},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(parse({c.arg}).*c.member, 1) << c.arg;
        // Raises just the fourth character, so --mute is tried as --mUte.
        std::string const upper = std::string(c.arg).substr(0, 3) + char(std::toupper(c.arg[3])) + (c.arg + 4);
        EXPECT_EQ(parse({upper.c_str()}).*c.member, 0) << upper;
        std::string const longer = std::string(c.arg) + "x";
        EXPECT_EQ(parse({longer.c_str()}).*c.member, 0) << longer;
    }
}

TEST(Parameters, ValueOptionsSwallowTheNextArgument) {
    // --level takes --debug as its value although that looks like a flag, so debug stays 0.
    Parameters const p = parse({"--level", "--debug", "--soak", "sand-01", "--capture", "clip.mov", "--speed", "2.5"});
    EXPECT_EQ(p.level, "--debug");
    EXPECT_EQ(p.debug, 0);
    EXPECT_EQ(p.soak, "sand-01");
    EXPECT_STREQ(p.capture, "clip.mov");
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
}

TEST(Parameters, RepeatsOverrideAndAFinalValueOptionIsIgnored) {
    struct Case {
        char const* name;
        std::vector<char const*> args;
        std::string level;
        float speed;
        bool captured;
    };
    // A value option in last place has nothing to take and must leave its field alone, be that the
    // default or the x of an earlier --level.
    Case const cases[] = {
        {"later level wins", {"--level", "x", "--level", "y"}, "y", 0, false},
        {"later speed wins", {"--speed", "2", "--speed", "0.5"}, "", 0.5f, false},
        {"final --level ignored", {"--level"}, "", 0, false},
        {"final --level keeps the earlier one", {"--level", "x", "--level"}, "x", 0, false},
        {"final --capture ignored", {"--mute", "--capture"}, "", 0, false},
        {"speed that is not a number", {"--speed", "fast"}, "", 0, false},
        {"negative speed kept as given", {"--speed", "-1"}, "", -1, false},
        {"unknown arguments skipped", {"-psn_0_1234", "level", "--capture", "a.mp4"}, "", 0, true},
    };
    for (Case const& c : cases) {
        Parameters const p = parse(c.args);
        EXPECT_EQ(p.level, c.level) << c.name;
        EXPECT_FLOAT_EQ(p.speed, c.speed) << c.name;
        EXPECT_EQ(p.capture != nullptr, c.captured) << c.name;
    }
}

TEST(Parameters, MuteWithCaptureIsRefusedInEitherOrder) {
    EXPECT_NE(parametersConflict(parse({"--mute", "--capture", "x.mov"})), nullptr);
    EXPECT_NE(parametersConflict(parse({"--capture", "x.mov", "--mute"})), nullptr);
    // The final --capture is ignored for want of a value, so capture stays null and --mute has
    // nothing to clash with.
    EXPECT_EQ(parametersConflict(parse({"--mute", "--capture"})), nullptr);
    EXPECT_EQ(parametersConflict(parse({"--capture", "x.mov"})), nullptr);
}
