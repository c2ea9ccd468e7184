/*
 * Checks only that the test runner itself builds and runs.
 */
#include <gtest/gtest.h>

TEST(Build, TestRunnerWorks) { EXPECT_EQ(1 + 1, 2); }
