#include "Common/VideoCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The per-frame side of a capture: the pictures and the audio. Main thread.

namespace {

// The mixer's 16-bit scale to the movie's ±1.
constexpr float ToUnit = 1.0f / 32768.0f;
// How much of each frame's delay from its start to its picture goes into the
// running figure: about the last twenty frames count.
constexpr double PictureDelayWeight = 0.05;

int64_t microsecondsSince(VideoCapture const& vc, double start) { return std::llround((vc.clock() - start) * 1e6); }

// Starts copying a drawn frame back from the graphics device. Started at the
// end of its own frame, the copy would wait for the capture pass to be drawn;
// by the start of the next, presenting has waited for all of it.
void startCopy(CaptureState& s, PendingFrame& f) {
    if (f.copying)
        return;
    CaptureTarget const& drawn = s.targets[size_t(f.target)];
    gfx::startReadback(drawn.readback, drawn.attachments);
    f.copying = true;
}

} // namespace

gfx::Attachments BeginVideoCaptureFrame(VideoCapture& vc) {
    if (!vc.state)
        return {};
    CaptureState& s = *vc.state;
    int32_t picture = s.writer.takePicture();
    if (picture < 0) {
        ++s.framesDropped;
        return {};
    }
    s.current = {s.nextTarget, picture, microsecondsSince(vc, s.startTime)};
    if (s.frameStart >= 0) {
        double const delay = double(s.current.time) * 1e-6 - s.frameStart;
        s.pictureDelay = s.pictureDelay < 0 ? delay : s.pictureDelay + PictureDelayWeight * (delay - s.pictureDelay);
    }
    s.nextTarget = (s.nextTarget + 1) % int32_t(s.targets.size());
    if (s.firstPictureTime < 0)
        s.firstPictureTime = s.current.time;
    return s.targets[size_t(s.current.target)].attachments;
}

void EndVideoCaptureFrame(VideoCapture& vc) {
    if (!vc.state)
        return;
    CaptureState& s = *vc.state;
    s.pending.push_back(s.current);
    s.current = {};
    size_t const bytes = size_t(vc.width) * size_t(vc.height) * 4;
    while (s.pending.size() > 2) {
        PendingFrame f = s.pending.front();
        s.pending.pop_front();
        startCopy(s, f);
        gfx::Readback readback = s.targets[size_t(f.target)].readback;
        void const* pixels = gfx::mapReadback(readback);
        if (!pixels) {
            s.writer.releasePicture(f.picture);
            ++s.framesDropped;
            continue;
        }
        std::memcpy(s.writer.pixels(f.picture), pixels, bytes);
        gfx::unmapReadback(readback);
        if (s.writer.appendPicture(f.picture, f.time))
            ++s.framesAppended;
        else
            ++s.framesDropped;
    }
}

void PumpVideoCaptureAudio(VideoCapture& vc) {
    if (!vc.state || endFailedVideoCapture(vc))
        return;
    vc.state->frameStart = vc.clock() - vc.state->startTime;
    if (!vc.state->pending.empty())
        startCopy(*vc.state, vc.state->pending.back());
    // Audio the writer has no room for stays in the tap for the next frame.
    appendCapturedAudio(vc);
}

bool appendCapturedAudio(VideoCapture& vc) {
    CaptureState& s = *vc.state;
    if (!s.writer.readyForAudio())
        return false;
    uint64_t const dropped = vc.tap.dropped.load();
    uint64_t const written = vc.tap.written.load(std::memory_order_acquire);
    s.audioClock.observe(vc.clock() - s.startTime, written + dropped, std::max(s.pictureDelay, 0.0));
    // The sound track starts with the first picture, once the clock knows
    // where the audio belongs; until then the audio waits in the tap.
    if (s.firstPictureTime < 0 || !s.audioClock.settled())
        return true;
    if (!s.audioStarted) {
        s.writer.startAudioAt(std::llround(double(s.firstPictureTime) * 1e-6 * double(s.sampleRate)));
        s.audioStarted = true;
    }
    // The audio the clock has ready; at the end, all of it.
    uint64_t const first = s.audioFramesPulled + s.tapDropsPlaced;
    uint64_t const ready = s.draining ? UINT64_MAX : s.audioClock.placeable();
    uint64_t const inTap = written - vc.tap.read.load();
    uint64_t const n = vc.tap.pull(s.audioScratch.data(),
                                   std::min<uint64_t>(ready > first ? ready - first : 0, s.audioScratch.size() / 2));
    s.audioFramesPulled += n;
    // Drops happen only while the ring is full, so the frames that were in
    // the tap come before every drop seen now: once they are taken, those
    // count as time after them.
    if (n >= inTap)
        s.tapDropsPlaced = dropped;
    if (n == 0)
        return true;
    for (uint64_t i = 0; i < 2 * n; ++i)
        s.audioScratch[i] *= ToUnit;
    CaptureAudioClock::Placement const placed = s.audioClock.place(first, n);
    if (!s.writer.appendAudio(s.audioScratch.data(), n, placed.position, placed.frames)) {
        s.audioFramesLost += n;
        return false;
    }
    s.audioFramesWritten += n;
    return true;
}
