#include "Common/Random.h"

#include <gtest/gtest.h>

namespace {

// Puts the random generators back to their fixed seeds before every test, so
// that a test draws the same numbers alone, in any order and after any other
// test of the same process.
class FreshRandom : public ::testing::EmptyTestEventListener {
    void OnTestStart(::testing::TestInfo const&) override { Random::restart(); }
};

struct Registration {
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRandom); }
} const registration;

}
