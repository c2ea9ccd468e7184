#include "game/levels/LevelRegistry.h"
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace std::chrono_literals;

namespace {

std::string levelName(int index) {
    std::string name = getLevelData(unsigned(index)).file;
    if (name.size() > 4 && name.ends_with(".xml"))
        name.resize(name.size() - 4);
    return name;
}

// A sanitizer build reports faults and leaks on standard error; a plain
// build never prints these words.
bool hasSanitizerReport(std::string const& err) {
    for (char const* word : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
        if (err.find(word) != std::string::npos)
            return true;
    return false;
}

class SoakEveryLevel : public testing::TestWithParam<int> {};

TEST_P(SoakEveryLevel, RunsAllStepsWithoutAFaultAndTwoRunsTraceAlike) {
    std::string const name = levelName(GetParam());
    // Both runs at once: the start-up dominates and need not be paid twice.
    ProgramRun first({"--soak", name});
    ProgramRun second({"--soak", name});
    std::string traces[2];
    ProgramRun* runs[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runs[i]->started());
        // A sanitizer build on a loaded machine needs far longer than a plain one.
        auto status = runs[i]->wait(600s);
        std::string const err = runs[i]->standardError();
        ASSERT_TRUE(status.has_value()) << name << " did not end:\n" << err;
        EXPECT_EQ(*status, 0) << err;
        EXPECT_FALSE(hasSanitizerReport(err)) << err;
        traces[i] = soakLines(err);
    }
    EXPECT_NE(traces[0].find("soak 0 "), std::string::npos) << traces[0];
    EXPECT_NE(traces[0].find("soak 3600 "), std::string::npos) << traces[0];
    EXPECT_EQ(traces[0], traces[1]) << name << ": two runs of the level trace alike";
}

std::string testName(testing::TestParamInfo<int> const& info) {
    std::string name = std::to_string(info.param) + "_";
    for (char c : levelName(info.param))
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakEveryLevel, testing::Range(0, getLevelCount()), testName);

}
