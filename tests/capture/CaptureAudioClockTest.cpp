#include "Common/CaptureAudioClock.h"
#include "Common/platform/SampleRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t Rate = SampleRate;
constexpr uint64_t BufferFrames = 1024;
constexpr double Buffer = double(BufferFrames) / Rate;

struct Device {
    char const* name;
    double opensAt;
    double pace;        // above 1 the device runs fast against the clock
    double wander;      // the pace swings by this much either way over 8 s
    double hiccupAt;    // the device stops once; 0: never
    double hiccup;      // for this many seconds
    double frameJitter; // frames start up to this many seconds late
    double pictureDelay;
};

// Fast and slow: the disk driver told to wait 21 or 25 ms for each buffer of
// 23.2 ms, and taking a little longer to mix and write it.
Device const devices[] = {
    {"steady", 0.7, 1.0, 0, 0, 0, 0, 0},
    {"fast", 0.2, Buffer / 0.0213, 0, 0, 0, 0, 0},
    {"slow", 0.2, Buffer / 0.0253, 0, 0, 0, 0, 0},
    {"late phase", 0.011, 1.0, 0, 0, 0, 0, 0},
    {"pace wanders", 0.2, 1.0, 0.01, 0, 0, 0, 0},
    {"frames come unevenly", 0.2, 1.003, 0, 0, 0, 0.006, 0},
    {"device is held up", 0.2, 1.0, 0, 6.0, 0.08, 0, 0},
    {"device stops a while", 0.2, 1.0, 0, 6.0, 0.5, 0, 0},
    {"frames take long to draw", 0.2, 1.0, 0, 0, 0, 0, 0.025},
};

// A piece of the track as the capture lays it down: the delivered frames
// from `first` on, `count` of them, and where they went.
struct Piece {
    uint64_t first;
    uint64_t count;
    CaptureAudioClock::Placement placed;
};

struct Track {
    std::vector<Piece> pieces;
    std::vector<double> arrivals; // when each buffer arrived, by number
};

// Twenty seconds of frames at 60 a second, each taking what the device
// delivered since the last one and the clock has ready, as the capture pulls
// the tap.
Track play(Device const& d) {
    CaptureAudioClock clock(Rate);
    Track track;
    double nextBuffer = d.opensAt;
    uint64_t delivered = 0;
    uint64_t taken = 0;
    bool hiccupped = false;
    for (int frame = 60; frame < 20 * 60; ++frame) {
        double const now = frame / 60.0 + d.frameJitter * std::fmod(frame * 0.618034, 1.0);
        while (nextBuffer <= now) {
            // A device fills its queue at once when it opens.
            int const buffers = delivered == 0 ? 2 : 1;
            for (int b = 0; b < buffers; ++b)
                track.arrivals.push_back(nextBuffer);
            delivered += BufferFrames * uint64_t(buffers);
            double const pace = d.pace * (1 + d.wander * std::sin(2 * M_PI * nextBuffer / 8.0));
            nextBuffer += Buffer / pace;
            if (d.hiccupAt > 0 && !hiccupped && nextBuffer > d.hiccupAt) {
                nextBuffer += d.hiccup;
                hiccupped = true;
            }
        }
        clock.observe(now, delivered, d.pictureDelay);
        uint64_t const ready = clock.placeable();
        if (clock.settled() && ready > taken) {
            track.pieces.push_back({taken, ready - taken, clock.place(taken, ready - taken)});
            taken = ready;
        }
    }
    return track;
}

// The first seconds, and those around a hiccup, in which the clock learns
// of it and the track is stretched to make it good.
bool settling(Device const& d, double t) {
    return t < 3.0 || (d.hiccupAt > 0 && t > d.hiccupAt - 1.0 && t < d.hiccupAt + 2.5);
}

} // namespace

// Each buffer should land half a buffer before it arrived, plus the time its
// frame takes to reach the picture's stamp, however the device's pace, phase
// and hiccups go: under a third of a frame once the clock has followed a
// change.
TEST(CaptureAudioClock, PlacesEachBufferHalfABufferBeforeItArrivedAndAsLateAsThePicture) {
    for (Device const& d : devices) {
        Track const track = play(d);
        EXPECT_FALSE(track.pieces.empty()) << d.name;
        if (track.pieces.empty())
            continue;
        double worst = 0;
        for (Piece const& p : track.pieces) {
            for (uint64_t k = p.first; k < p.first + p.count; k += BufferFrames) {
                double const arrived = track.arrivals[k / BufferFrames];
                if (settling(d, arrived))
                    continue;
                double const landed =
                    double(p.placed.position) + double(k - p.first) * double(p.placed.frames) / double(p.count);
                double const belongs = arrived - Buffer / 2 + d.pictureDelay;
                worst = std::max(worst, std::abs(landed / Rate - belongs));
            }
        }
        EXPECT_LT(worst, 0.006) << d.name;
    }
}

// The track is laid down without a hole or an overlap: each piece starts
// where the last one ended, stretched only as much as the device's pace
// asks. Only a device that stopped for long leaves a gap, as long as its
// pause; a shorter hold-up is made good by stretching.
TEST(CaptureAudioClock, TrackHasNoHoleAndNoCutAndFollowsTheDevicesPace) {
    for (Device const& d : devices) {
        Track const track = play(d);
        std::vector<int64_t> jumps;
        double worstStretch = 0;
        for (size_t i = 1; i < track.pieces.size(); ++i) {
            Piece const& p = track.pieces[i];
            CaptureAudioClock::Placement const& before = track.pieces[i - 1].placed;
            if (p.placed.position != before.position + before.frames)
                jumps.push_back(p.placed.position - (before.position + before.frames));
            double const arrived = track.arrivals[p.first / BufferFrames];
            if (settling(d, arrived))
                continue;
            double const pace = d.pace * (1 + d.wander * std::sin(2 * M_PI * arrived / 8.0));
            double const stretch = double(p.placed.frames) / double(p.count);
            worstStretch = std::max(worstStretch, std::abs(stretch * pace - 1));
        }
        if (d.hiccup > 0.25) {
            EXPECT_EQ(jumps.size(), 1u) << d.name;
            if (jumps.size() != 1)
                continue;
            EXPECT_NEAR(double(jumps[0]) / Rate, d.hiccup, 0.01) << d.name;
        } else {
            EXPECT_TRUE(jumps.empty()) << d.name << ": " << jumps.size() << " jumps, the first " << jumps[0];
        }
        // A tenth of a percent is a frame in each piece of two buffers.
        EXPECT_LT(worstStretch, 0.01) << d.name;
    }
}

TEST(CaptureAudioClock, WithNothingSeenAudioCountsFromTheCaptureStart) {
    CaptureAudioClock clock(Rate);
    clock.observe(0.5, 0, 0.0); // no audio delivered yet tells nothing
    EXPECT_FALSE(clock.settled());
    clock.settle();
    EXPECT_TRUE(clock.settled());
    CaptureAudioClock::Placement const first = clock.place(0, Rate);
    EXPECT_EQ(first.position, 0);
    EXPECT_EQ(first.frames, Rate);
    EXPECT_EQ(clock.place(Rate, 1000).position, Rate);
}

// A capture stopped before the clock had a full window still lays its audio
// where it arrived, not at the capture's start.
TEST(CaptureAudioClock, StoppedEarlyAudioStillLandsWhereItArrived) {
    CaptureAudioClock clock(Rate);
    double const opensAt = 0.7;
    double nextBuffer = opensAt;
    uint64_t delivered = 0;
    for (int frame = 36; frame < 51; ++frame) {
        double const now = frame / 60.0;
        for (; nextBuffer <= now; nextBuffer += Buffer)
            delivered += BufferFrames;
        clock.observe(now, delivered, 0.0);
    }
    ASSERT_FALSE(clock.settled());
    clock.settle();
    CaptureAudioClock::Placement const first = clock.place(0, delivered);
    EXPECT_NEAR(double(first.position) / Rate, opensAt - Buffer / 2, Buffer / 2);
}
