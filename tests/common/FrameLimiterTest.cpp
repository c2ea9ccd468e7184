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

// A clock that only the limiter's sleeps move, so that every frame between
// them takes no time at all however busy the machine is.
uint64_t fakeNow = 0;
uint64_t readFake() { return fakeNow; }
void sleepFake(uint64_t ns) { fakeNow += ns; }

std::chrono::milliseconds timeFakeFrames(FrameLimiter& limiter, int frames) {
    uint64_t const start = fakeNow;
    for (int i = 0; i < frames; ++i)
        limiter.endFrame();
    return std::chrono::milliseconds((fakeNow - start) / 1000000);
}

}

TEST(FrameLimiter, WithoutVsyncFramesTakeARefreshPeriod) {
    FrameLimiter limiter;
    limiter.start(false, 100);
    EXPECT_GE(timeFrames(limiter, 10).count(), 95);
}

TEST(FrameLimiter, ASwapThatDoesNotWaitIsNoticedAndLimited) {
    FrameLimiter limiter;
    limiter.clock = readFake;
    limiter.sleep = sleepFake;
    limiter.start(true, 100);
    // The first ten instant frames show that the swap does not wait.
    EXPECT_LT(timeFakeFrames(limiter, 10).count(), 50);
    EXPECT_GE(timeFakeFrames(limiter, 10).count(), 95);
}
