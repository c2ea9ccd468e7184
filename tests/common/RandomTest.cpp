#include "Common/Random.h"

#include <gtest/gtest.h>

// The generators' state is process-wide; every test starts from the fixed
// seeds (tests/FreshRandom.cpp restarts them), so these read the first values.
TEST(Random, Xorshift128StartsFromItsFixedSeed) {
    EXPECT_EQ(Random::xorshift128(), 3465545897u);
    EXPECT_EQ(Random::xorshift128(), 157440483u);
    EXPECT_EQ(Random::xorshift128(), 2267219177u);
}

TEST(Random, Xorshift96StartsFromItsFixedSeedAndIsIndependent) {
    // Draws from the simulation's source must not move the names' source.
    Random::xorshift128();
    EXPECT_EQ(Random::xorshift96(), 1588437975u);
    EXPECT_EQ(Random::xorshift96(), 2268752316u);
    EXPECT_EQ(Random::xorshift96(), 3071397075u);
}

TEST(Random, AFractionIsOneDrawOverTheLargestNumberInSinglePrecision) {
    EXPECT_EQ(randomFraction(), float(3465545897.0 / 4294967295.0));
    EXPECT_EQ(Random::xorshift128(), 157440483u) << "the fraction took one draw";
    EXPECT_EQ(Random::xorshift128Draws(), 2u);
}

TEST(Random, RestartGoesBackToTheFixedSeedsAndCountsAfresh) {
    for (int i = 0; i < 5; ++i) {
        Random::xorshift128();
        Random::xorshift96();
    }
    Random::restart();
    EXPECT_EQ(Random::xorshift128Draws(), 0u);
    EXPECT_EQ(Random::xorshift128(), 3465545897u);
    EXPECT_EQ(Random::xorshift96(), 1588437975u);
}
