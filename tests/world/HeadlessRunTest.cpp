/*
 * Starts the program as a child process with --checklevels or --soak and judges it by exit status
 * and standard error alone. Each test checks that the process started, waits up to RunLimit for
 * its status, and only then reads the text.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelRegistry.h"
#include "tests/shell/ProgramRun.h"

TEST(HeadlessRun, LoadsEveryLevelPrintsOneLineEachAndExitsZero) {
    ProgramRun run({"--checklevels"});
    ASSERT_TRUE(run.started());
    auto status = run.wait(RunLimit);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    std::string err = run.standardError();
    size_t at = 0;
    for (int i = 0; i < getLevelCount(); ++i) {
        std::string file = getLevelData(unsigned(i)).file;
        // The search position only moves forward, so the names have to appear in registry order.
        size_t found = err.find(file + "\n", at);
        if (found == std::string::npos)
            found = err.find(file + " ", at);
        ASSERT_NE(found, std::string::npos) << file << " missing or out of order in:\n" << err;
        at = found + file.size();
    }
}

TEST(HeadlessRun, UnknownSoakLevelListsTheLevelsAndFails) {
    ProgramRun run({"--soak", "no-such-level"});
    ASSERT_TRUE(run.started());
    auto status = run.wait(RunLimit);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 1);
    std::string err = run.standardError();
    EXPECT_NE(err.find("No level named 'no-such-level'. Levels are:\n"), std::string::npos) << err;
    EXPECT_NE(err.find("   0  snow-little-creatures.xml\n"), std::string::npos);
    EXPECT_NE(err.find("  57  hq.xml\n"), std::string::npos);
    EXPECT_EQ(err.find("soak "), std::string::npos) << "nothing was soaked";
}

TEST(HeadlessRun, SoakRunsTheLevelAndTwoRunsTraceAlike) {
    // Both runs at once: the start-up dominates and need not be paid twice.
    ProgramRun first({"--soak", "grass-2-03"});
    ProgramRun second({"--soak", "grass-2-03"});
    std::string traces[2];
    // Both children are already started here, so waiting for them one after the other still lets
    // them run side by side.
    ProgramRun* runs[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runs[i]->started());
        auto status = runs[i]->wait(RunLimit);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, 0);
        traces[i] = soakLines(runs[i]->standardError());
    }
    EXPECT_NE(traces[0].find("soak 0 Playing"), std::string::npos) << traces[0];
    // The trace has to reach from 0 to 3600. The space after the number keeps a longer one such as
    // 36000 from matching.
    EXPECT_NE(traces[0].find("soak 3600 "), std::string::npos) << traces[0];
    EXPECT_EQ(traces[0], traces[1]) << "the soak run is deterministic";
}
