#include "Common/CaptureAudioClock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The output pulls the mix in buffers of this many frames. A sound started
// between two pulls begins with the next buffer, on average half a buffer
// after it was started, so each buffer is placed half a buffer before it
// arrived: sound and picture then differ by at most half a buffer.
constexpr double OutputBufferFrames = 1024;
// The least lead is taken over short windows: long enough that some frame
// of each comes just after a buffer arrived, short enough to follow a pace
// that wanders. The line is drawn under the last second of them.
constexpr double WindowSeconds = 0.25;
constexpr int32_t WindowObservations = 12;
constexpr int64_t FitWindows = 4;
// Audio is placed this long after it arrived, in the middle of the second
// the line is drawn over.
constexpr double HindsightSeconds = 0.5;
// Two windows give the line a slope; with fewer, the last slope stands.
constexpr size_t WindowsForSlope = 2;
// A window this far off the line means the device stopped for a while or
// caught up: the line starts again from it, at the slope it had.
constexpr double StepSeconds = 0.02;
// The most a piece of audio is stretched or squeezed: the disk driver, told
// to wait 21 or 25 ms for buffers of 23.2 ms, runs 10 % fast or 7 % slow.
constexpr double MaxStretch = 0.25;
// How long the track takes to close a distance to where its audio belongs,
// beyond following the device's pace. A distance that would need more than
// the most stretching for longer than that is jumped over instead: the
// device stopped so long that the speakers fell silent too.
constexpr double CatchUpSeconds = 0.25;
constexpr double JumpSeconds = 0.25;
// How fast the stretch may change, so that the pitch glides rather than
// jumps when the clock learns the device's pace.
constexpr double StretchChangePerSecond = 1.0;

} // namespace

void CaptureAudioClock::observe(double now, uint64_t delivered, double delay) {
    pictureDelay = delay;
    // The first look at each new amount has the least lead of all looks at
    // it; later ones, such as while the device stops, tell nothing more.
    if (delivered == lastDelivered)
        return;
    lastDelivered = delivered;
    looks.emplace_back(now, delivered);
    while (looks.size() > 1 && looks[1].first <= now - HindsightSeconds)
        looks.pop_front();
    if (looks.front().first <= now - HindsightSeconds)
        ready = std::max(ready, looks.front().second);
    // Even the fastest device delivers no more than this in the time held
    // back; more was waiting unseen, as after a stall, and is placed at once.
    uint64_t const held = uint64_t(HindsightSeconds * (1 + MaxStretch) * double(sampleRate));
    if (delivered > held)
        ready = std::max(ready, delivered - held);
    if (windowCount == 0)
        windowStart = now;
    seen.push_back({window, double(delivered), now - double(delivered) / double(sampleRate)});
    ++windowCount;
    if (windowCount >= WindowObservations && now - windowStart >= WindowSeconds) {
        ++window;
        windowCount = 0;
        fit();
        // Placed once the line has a slope, so that the first audio follows
        // the device's pace too.
        anchored = anchored || sloped;
    }
}

void CaptureAudioClock::settle() {
    if (anchored)
        return;
    if (windowCount > 0) {
        ++window;
        windowCount = 0;
        fit();
    } else {
        // Nothing seen yet: the audio counts from the capture's start.
        leadAt = -OutputBufferFrames / 2 / double(sampleRate);
    }
    anchored = true;
}

CaptureAudioClock::Placement CaptureAudioClock::place(uint64_t frame, uint64_t count) {
    double const start = target(frame);
    double const rate = double(sampleRate);
    if (!begun || std::abs(start - trackEnd) > JumpSeconds * rate) {
        trackEnd = start;
        begun = true;
    }
    Placement p;
    p.position = std::llround(trackEnd);
    if (count == 0)
        return p;
    double const n = double(count);
    double const behind = start - trackEnd;
    double const wanted = (target(frame + count) - start + behind * std::min(1.0, n / (CatchUpSeconds * rate))) / n;
    double const glide = StretchChangePerSecond * n / rate;
    stretch = std::clamp(std::clamp(wanted, stretch - glide, stretch + glide), 1 - MaxStretch, 1 + MaxStretch);
    trackEnd += stretch * n;
    p.frames = std::llround(trackEnd) - p.position;
    return p;
}

void CaptureAudioClock::fit() {
    while (!seen.empty() && seen.front().window < window - FitWindows)
        seen.pop_front();
    // The least lead of each window, measured across the slope so that every
    // frame of a window has the same chance.
    std::array<Seen, FitWindows + 1> lows;
    size_t lowCount = 0;
    auto findLows = [&] {
        lowCount = 0;
        for (Seen const& s : seen) {
            if (lowCount == 0 || lows[lowCount - 1].window != s.window)
                lows[lowCount++] = s;
            else if (s.lead - leadSlope * s.delivered <
                     lows[lowCount - 1].lead - leadSlope * lows[lowCount - 1].delivered)
                lows[lowCount - 1] = s;
        }
    };
    findLows();
    if (sloped && lowCount > 1) {
        Seen const& newest = lows[lowCount - 1];
        if (std::abs(newest.lead - (leadAt + leadSlope * (newest.delivered - fitDelivered))) > StepSeconds) {
            std::erase_if(seen, [&](Seen const& s) { return s.window < newest.window; });
            findLows();
        }
    }
    // Twice: the lows found across the first slope give a better one.
    for (int pass = 0; pass < 2; ++pass) {
        double meanDelivered = 0;
        double meanLead = 0;
        for (size_t i = 0; i < lowCount; ++i) {
            meanDelivered += lows[i].delivered / double(lowCount);
            meanLead += lows[i].lead / double(lowCount);
        }
        fitDelivered = meanDelivered;
        leadAt = meanLead;
        if (lowCount < WindowsForSlope)
            return;
        double covariance = 0;
        double variance = 0;
        for (size_t i = 0; i < lowCount; ++i) {
            double const d = lows[i].delivered - meanDelivered;
            covariance += d * (lows[i].lead - meanLead);
            variance += d * d;
        }
        if (variance <= 0)
            return;
        // The lead changes by (1 / pace − 1) seconds a second of audio.
        double const most = MaxStretch / double(sampleRate);
        leadSlope = std::clamp(covariance / variance, -most, most);
        sloped = true;
        findLows();
    }
}

double CaptureAudioClock::target(uint64_t frame) const {
    // A buffer's first frame arrives with the buffer's end.
    double const delivered = double(frame) + OutputBufferFrames;
    double const lead = leadAt + leadSlope * (delivered - fitDelivered);
    return (lead + pictureDelay) * double(sampleRate) + double(frame) + OutputBufferFrames / 2;
}
