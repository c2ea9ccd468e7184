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

TEST_P(SoakEveryLevel, RunsAllStepsWithoutAFault) {
    std::string const name = levelName(GetParam());
    ProgramRun run({"--soak", name});
    ASSERT_TRUE(run.started());
    // A sanitizer build on a loaded machine needs far longer than a plain one.
    auto status = run.wait(600s);
    std::string const err = run.standardError();
    ASSERT_TRUE(status.has_value()) << name << " did not end:\n" << err;
    EXPECT_EQ(*status, 0) << err;
    EXPECT_FALSE(hasSanitizerReport(err)) << err;
    EXPECT_NE(err.find("soak 0 "), std::string::npos) << err;
    EXPECT_NE(err.find("soak 3600 "), std::string::npos) << err;
}

std::string testName(testing::TestParamInfo<int> const& info) {
    std::string name = std::to_string(info.param) + "_";
    for (char c : levelName(info.param))
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakEveryLevel, testing::Range(0, getLevelCount()), testName);

}
