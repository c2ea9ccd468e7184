#include "Common/CaptureAudioClock.h"

#include <algorithm>
#include <cmath>

namespace {

// The output pulls the mix in buffers of this many frames. A sound started
// between two pulls begins with the next buffer, on average half a buffer
// after it was started, so each buffer is placed half a buffer before it
// arrived: sound and picture then differ by at most half a buffer.
constexpr int64_t OutputBufferFrames = 1024;
// Frames seen before the audio is first placed: enough for the frame and
// buffer rhythms to line up once.
constexpr int32_t SettleObservations = 16;
// The lead is judged anew over short windows, so that a device slower than
// the clock (whose least lead is the window's oldest) is followed closely, and
// the audio moved only when it differs by more than the tolerance, so that
// ordinary jitter moves nothing.
constexpr double WindowSeconds = 0.25;
constexpr int32_t WindowObservations = 12;
constexpr double ToleranceSeconds = 0.003;

} // namespace

void CaptureAudioClock::observe(double now, uint64_t delivered, double delay) {
    pictureDelay = delay;
    if (delivered == 0)
        return;
    double const lead = now - double(delivered) / double(sampleRate);
    if (windowCount == 0) {
        windowLead = lead;
        windowStart = now;
    } else {
        windowLead = std::min(windowLead, lead);
    }
    ++windowCount;
    if (!anchored) {
        if (windowCount >= SettleObservations)
            settle();
        return;
    }
    if (windowCount >= WindowObservations && now - windowStart >= WindowSeconds) {
        if (std::abs(windowLead + pictureDelay - anchorPlace) > ToleranceSeconds)
            placeAt(windowLead + pictureDelay);
        windowCount = 0;
    }
}

void CaptureAudioClock::settle() {
    if (anchored)
        return;
    // Nothing seen yet: the audio counts from the capture's start.
    placeAt(windowCount > 0 ? windowLead + pictureDelay : -double(OutputBufferFrames / 2) / double(sampleRate));
    anchored = true;
    windowCount = 0;
}

void CaptureAudioClock::placeAt(double place) {
    anchorPlace = place;
    anchorFrames = std::llround(place * double(sampleRate)) + OutputBufferFrames / 2;
}

int64_t CaptureAudioClock::position(uint64_t frame) const { return anchorFrames + int64_t(frame); }
