#include "Common/CaptureAudioClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint32_t Rate = 44100;
constexpr double Buffer = 1024.0 / Rate;

} // namespace

// Every buffer should be placed half a buffer before it arrived, plus the time
// its frame takes to reach the picture's stamp, however the device's pace,
// phase and hiccups go; the frames run at 60 a second.
TEST(CaptureAudioClock, PlacesEachBufferHalfABufferBeforeItArrivedAndAsLateAsThePicture) {
    struct Case {
        char const* name;
        double opensAt;
        double pace;
        double hiccupAt; // the device stops for 300 ms once; 0: never
        double pictureDelay;
    } const cases[] = {
        {"steady", 0.7, 1.0, 0, 0},
        {"fast", 0.2, 1.005, 0, 0},
        {"slow", 0.2, 0.995, 0, 0},
        {"late phase", 0.011, 1.0, 0, 0},
        {"device stops a while", 0.2, 1.0, 6.0, 0},
        {"frames take long to draw", 0.2, 1.0, 0, 0.025},
    };
    for (Case const& c : cases) {
        CaptureAudioClock clock(Rate);
        double nextBuffer = c.opensAt;
        uint64_t delivered = 2048; // a device fills its queue at once
        bool hiccupped = false;
        double worst = 0;
        for (double now = 1.0; now < 20.0; now += 1.0 / 60) {
            while (nextBuffer <= now) {
                // Skipping the first seconds, and the two after a hiccup in
                // which the clock notices it.
                bool const following = c.hiccupAt > 0 && now > c.hiccupAt && now < c.hiccupAt + 2.5;
                if (clock.settled() && now > 3.0 && !following) {
                    // Where this buffer's first frame lands against when it arrived.
                    double placed = double(clock.position(delivered)) / Rate;
                    worst = std::max(worst, std::abs(placed - (nextBuffer - Buffer / 2 + c.pictureDelay)));
                }
                delivered += 1024;
                nextBuffer += Buffer / c.pace;
                if (c.hiccupAt > 0 && !hiccupped && nextBuffer > c.hiccupAt) {
                    nextBuffer += 0.3;
                    hiccupped = true;
                }
            }
            clock.observe(now, delivered, c.pictureDelay);
        }
        EXPECT_TRUE(clock.settled()) << c.name;
        // Under a third of a frame once the clock has followed a change.
        EXPECT_LT(worst, 0.006) << c.name;
    }
}

TEST(CaptureAudioClock, WithNothingSeenAudioCountsFromTheCaptureStart) {
    CaptureAudioClock clock(Rate);
    clock.observe(0.5, 0, 0.0); // no audio delivered yet tells nothing
    EXPECT_FALSE(clock.settled());
    clock.settle();
    EXPECT_TRUE(clock.settled());
    EXPECT_EQ(clock.position(0), 0);
    EXPECT_EQ(clock.position(44100), 44100);
}
