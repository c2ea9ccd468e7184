/*
 * Starts the program as a child process, waits up to 60 seconds for it to end, and checks its exit
 * status and the text it left on standard error.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelRegistry.h"
#include "tests/shell/ProgramRun.h"

TEST(CheckLevelsRun, LoadsEveryLevelPrintsOneLineEachAndExitsZero)
{
    ProgramRun run({"--checklevels"});
    ASSERT_TRUE(run.started());
    auto status = run.wait(std::chrono::seconds(60));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    std::string err = run.standardError();
    size_t at = 0;
    for (int i = 0; i < getLevelCount(); ++i) {
        std::string file = getLevelData(unsigned(i)).file;
        // Searching from the end of the previous hit makes the order of the names count, not just
        // their presence. The newline or space after the name keeps a longer file name from
        // matching.
        size_t found = err.find(file + "\n", at);
        if (found == std::string::npos)
            found = err.find(file + " ", at);
        ASSERT_NE(found, std::string::npos) << file << " missing or out of order in:\n" << err;
        at = found + file.size();
    }
}

TEST(CheckLevelsRun, UnknownSoakLevelListsTheLevelsAndQuits)
{
    ProgramRun run({"--soak", "no-such-level"});
    ASSERT_TRUE(run.started());
    auto status = run.wait(std::chrono::seconds(60));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    std::string err = run.standardError();
    EXPECT_NE(err.find("No level named 'no-such-level'. Levels are:\n"), std::string::npos) << err;
    EXPECT_NE(err.find("   0  snow-little-creatures.xml\n"), std::string::npos);
    EXPECT_NE(err.find("  57  hq.xml\n"), std::string::npos);
}
