#include "Common/VideoCapture.h"

#include "Common/platform/Clock.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <thread>

// Starting and stopping a capture. The frames and the audio are in
// VideoCaptureFrames.cpp.

namespace {

// The tap holds this long a stall of the main thread before it drops audio.
constexpr uint32_t TapSeconds = 4;

bool createTargets(CaptureState& s, uint32_t width, uint32_t height) {
    for (CaptureTarget& t : s.targets) {
        gfx::ImageDesc desc;
        desc.width = int32_t(width);
        desc.height = int32_t(height);
        desc.renderTarget = true;
        desc.label = "video capture image";
        t.image = gfx::makeImage(desc);
        if (!t.image.id)
            return false;
        t.attachments = gfx::makeAttachments(t.image, "video capture attachment");
        t.readback = gfx::makeReadback(size_t(width) * size_t(height) * 4, "video capture readback");
        if (!t.attachments.id || !t.readback.id)
            return false;
    }
    return true;
}

void printFailure(std::string const& path, std::string const& error) {
    fmt::print(stderr, "Capture of '{}' failed: {}\n", path, error);
}

void destroyTargets(CaptureState& s) {
    for (CaptureTarget& t : s.targets) {
        gfx::destroyReadback(t.readback);
        gfx::destroyAttachments(t.attachments);
        gfx::destroyImage(t.image);
        t = {};
    }
}

// Finishes the movie (a failed one is removed), says how that went and lets
// the capture go; the ended state is kept for what else there is to tell.
std::unique_ptr<CaptureState> endCapture(VideoCapture& vc) {
    std::unique_ptr<CaptureState> ended = std::move(vc.state);
    // The last frames are still on their way through the graphics device;
    // waiting for them would stall the last frame, so they are left out.
    for (PendingFrame const& f : ended->pending)
        ended->writer.releasePicture(f.picture);
    ended->pending.clear();
    std::string error;
    if (ended->writer.finish(vc.stopWait, error) == MovieWriter::Finished::Completed)
        fmt::print(stdout, "Captured {} frames to {}\n", ended->framesAppended, ended->path);
    else
        printFailure(ended->path, error);
    destroyTargets(*ended);
    vc.width = 0;
    vc.height = 0;
    return ended;
}

} // namespace

double mediaClockSeconds() { return double(clockNanoseconds()) * 1e-9; }

bool StartVideoCapture(VideoCapture& vc, std::string const& path, uint32_t width, uint32_t height,
                       uint32_t sampleRate) {
    StopVideoCapture(vc);
    width &= ~1u;
    height &= ~1u;
    if (width == 0 || height == 0) {
        fmt::print(stderr, "Video capture needs a non-empty frame, got {}x{}.\n", width, height);
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);

    auto s = std::make_unique<CaptureState>(sampleRate);
    MovieWriter::Settings settings;
    settings.path = path;
    // Exactly ".mov": ".MOV" and every other name make an MPEG-4 file.
    settings.quickTime = std::filesystem::path(path).extension().string() == ".mov";
    settings.width = width;
    settings.height = height;
    settings.sampleRate = sampleRate;
    std::string error;
    switch (s->writer.open(settings, error)) {
    case MovieWriter::Opened::Writing:
        break;
    case MovieWriter::Opened::CannotCreate:
        fmt::print(stderr, "Could not write '{}': {}\n", path, error);
        return false;
    case MovieWriter::Opened::InputsRefused:
        fmt::print(stderr, "Video capture: the writer refused its inputs.\n");
        return false;
    case MovieWriter::Opened::CannotStart:
        fmt::print(stderr, "Could not start writing '{}': {}\n", path, error);
        return false;
    }
    s->startTime = vc.clock();
    s->path = path;
    if (!createTargets(*s, width, height)) {
        fmt::print(stderr, "Video capture: could not create its render targets.\n");
        destroyTargets(*s);
        s->writer.finish(vc.stopWait, error);
        std::filesystem::remove(path, ignored);
        return false;
    }
    vc.tap.init(uint64_t(TapSeconds) * sampleRate);
    s->audioScratch.resize(size_t(TapSeconds) * sampleRate * 2);
    vc.state = std::move(s);
    vc.width = width;
    vc.height = height;
    fmt::print(stdout, "Capturing {}x{} to {}\n", width, height, path);
    return true;
}

void StopVideoCapture(VideoCapture& vc) {
    if (!vc.state)
        return;
    CaptureState& s = *vc.state;
    bool const hasPictures = s.firstPictureTime >= 0;
    if (hasPictures) {
        // The tap is detached: what it holds is the end of the sound track.
        // A busy encoder gets the same time to make room as to finish.
        s.audioClock.settle();
        s.draining = true;
        auto const deadline = std::chrono::steady_clock::now() + vc.stopWait;
        while (vc.tap.read.load() < vc.tap.written.load()) {
            if (!s.writer.readyForAudio() && !s.writer.failed() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            if (!appendCapturedAudio(vc))
                break;
        }
        s.audioFramesLost += vc.tap.written.load() - vc.tap.read.load();
    }

    std::unique_ptr<CaptureState> const stopped = endCapture(vc);
    if (stopped->framesDropped != 0)
        fmt::print(stdout, "Capture dropped {} frames the encoder could not keep up with.\n", stopped->framesDropped);
    // Without a picture there is no sound track to have lost anything from.
    uint64_t const audioDropped = hasPictures ? vc.tap.dropped.load() + stopped->audioFramesLost : 0;
    if (audioDropped != 0)
        fmt::print(stderr, "Capture dropped {} audio frames.\n", audioDropped);
}

bool endFailedVideoCapture(VideoCapture& vc) {
    if (!vc.state || !vc.state->writer.failed())
        return false;
    // A failed writer never completes: this tells the failure and removes the movie.
    endCapture(vc);
    return true;
}
