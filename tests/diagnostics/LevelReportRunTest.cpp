#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

// The report comes at start-up and the game goes on with what was asked of
// it: here the level check, which then quits.
TEST(LevelReportRun, ReportIsPrintedAndStartUpGoesOn) {
    ProgramRun run({"--report", "--checklevels"});
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    std::string const out = run.standardOutput();
    EXPECT_EQ(out.rfind("level report: campaign 'brakmoor' plays 53 levels and 8 scenes, of 58 levels imported\n", 0),
              0u)
        << out;
    EXPECT_NE(out.find("\n  the campaign never plays: menu.xml, "), std::string::npos) << out;
    EXPECT_NE(run.standardError().find("grass-2-25.xml"), std::string::npos) << "the level check ran";
}
