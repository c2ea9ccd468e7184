#include "Common/platform/FrameLimiter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::chrono::milliseconds timeFrames(FrameLimiter& limiter, int frames) {
    auto const start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        limiter.endFrame();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

}

TEST(FrameLimiter, WithoutVsyncFramesTakeARefreshPeriod) {
    FrameLimiter limiter;
    limiter.start(false, 100);
    EXPECT_GE(timeFrames(limiter, 10).count(), 95);
}

TEST(FrameLimiter, ASwapThatDoesNotWaitIsNoticedAndLimited) {
    FrameLimiter limiter;
    limiter.start(true, 100);
    // The first ten instant frames show that the swap does not wait.
    EXPECT_LT(timeFrames(limiter, 10).count(), 50);
    EXPECT_GE(timeFrames(limiter, 10).count(), 95);
}
