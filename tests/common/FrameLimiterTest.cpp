#include "Common/platform/FrameLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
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
uint64_t waitFake(uint64_t until) {
    fakeNow = std::max(fakeNow, until);
    return fakeNow;
}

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
    // A clock that has run a while, as the system's has.
    fakeNow = 5000000000;
    FrameLimiter limiter;
    limiter.wait = waitFake;
    limiter.start(true, 100);
    // The first ten instant frames show that the swap does not wait; from
    // then on each frame takes one period of 10 ms.
    EXPECT_LT(timeFakeFrames(limiter, 10).count(), 50);
    auto const paced = timeFakeFrames(limiter, 10).count();
    EXPECT_GE(paced, 95);
    EXPECT_LE(paced, 100);
}

namespace {

// The same clock, with a sleep that always wakes a millisecond late, as on a
// busy machine.
uint64_t waitLate(uint64_t until) {
    if (until > fakeNow)
        fakeNow = until + 1000000;
    return fakeNow;
}

}

TEST(FrameLimiter, LateWakeUpsAndSlowFramesAreMadeUpSoFramesKeepTheRate) {
    struct Case {
        char const* what;
        uint64_t work; // nanoseconds each frame takes before the limiter
        uint64_t slowEvery;
    };
    for (Case c : {Case{"quick frames", 2000000, 0}, Case{"a slow frame now and then", 5000000, 10}}) {
        fakeNow = 0;
        FrameLimiter limiter;
        limiter.wait = waitLate;
        limiter.start(false, 60);
        for (uint64_t i = 1; i <= 600; ++i) {
            fakeNow += c.work + (c.slowEvery && i % c.slowEvery == 0 ? 25000000 : 0);
            limiter.endFrame();
        }
        // 600 frames at 60 a second: ten seconds, give or take the last late wake-up.
        EXPECT_GE(fakeNow, 600 * 16666666ull) << c.what;
        EXPECT_LE(fakeNow, 600 * 16666667ull + 26000000) << c.what;
    }
}

TEST(FrameLimiter, FarBehindItStartsAgainFromNowInsteadOfRushing) {
    fakeNow = 0;
    FrameLimiter limiter;
    limiter.wait = waitLate;
    limiter.start(false, 60);
    fakeNow += 1000000000; // a one-second stall
    limiter.endFrame();
    uint64_t const after = fakeNow;
    // The frames after it are paced again, not run back to back to catch up.
    for (int i = 0; i < 10; ++i)
        limiter.endFrame();
    EXPECT_GE(fakeNow - after, 9 * 16666666ull);
}
