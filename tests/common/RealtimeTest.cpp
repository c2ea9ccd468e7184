/*
 * Checks the clock and the sleep against real time. init() has to come before update(), which sets
 * now and puts the step since the previous update in dt.
 */
#include "Common/Realtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>

namespace {
void ignoreSignal(int) {}
}

TEST(Realtime, UpdateMeasuresSecondsSinceInit) {
    Realtime::init();
    Realtime::update();
    EXPECT_GE(Realtime::now, 0);
    EXPECT_DOUBLE_EQ(Realtime::dt, Realtime::now);
    double const first = Realtime::now;
    Realtime::sleep(20);
    Realtime::update();
    EXPECT_GE(Realtime::now - first, 0.019);
    EXPECT_DOUBLE_EQ(Realtime::dt, Realtime::now - first);
}

TEST(Realtime, SleepLastsThroughASignal) {
    // SIGUSR1 would end the process if it had no handler. With one, it only interrupts the sleep,
    // about 50 ms into the 200.
    struct sigaction action {};
    action.sa_handler = ignoreSignal;
    sigaction(SIGUSR1, &action, nullptr);
    // Taken out here, because inside the lambda pthread_self() would name the interrupting thread.
    pthread_t const sleeper = pthread_self();
    std::thread interrupter([sleeper] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pthread_kill(sleeper, SIGUSR1);
    });
    auto const start = std::chrono::steady_clock::now();
    Realtime::sleep(200);
    auto const slept = std::chrono::steady_clock::now() - start;
    interrupter.join();
    EXPECT_GE(slept, std::chrono::milliseconds(200));
}
