#pragma once

#include "Common/CaptureAudioClock.h"
#include "Common/audio/AudioTap.h"
#include "Common/platform/Gfx.h"
#include "Common/platform/MovieWriter.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// Recording of the game to a movie: every presented frame, drawn once more
// into a target of the capture, and the final mix as it leaves the limiter for
// the speakers, which the mixer pushes into the capture's tap. The pictures
// are stamped by the clock since the capture started and the audio is placed
// on the same time line (CaptureAudioClock), so that sound and picture stay in
// step. The capture starts early in start-up, so the movie opens with an empty
// lead-in until the first picture; the sound track begins with that picture,
// or with the first sound when it comes later. Everything here runs on the
// main thread; the audio thread touches only the tap, and only while attached.

// A frame on its way from the graphics device to the movie: drawn into one of
// the capture's targets, copied back at the start of the next frame, when its
// drawing is done, and handed to the writer two frames later, when the copy is
// done too: nobody waits for either.
struct PendingFrame {
    int32_t target = -1;  // which of the capture's targets
    int32_t picture = -1; // the writer's picture it goes into
    int64_t time = 0;     // microseconds since the capture started
    bool copying = false; // its copy back has been started
};

// A render target of the capture and the buffer its pixels are copied into.
struct CaptureTarget {
    gfx::Image image;
    gfx::Attachments attachments;
    gfx::Readback readback;
};

struct CaptureState {
    MovieWriter writer;
    // The frame being drawn and the two before it.
    std::array<CaptureTarget, 3> targets;
    int32_t nextTarget = 0;
    std::deque<PendingFrame> pending;
    PendingFrame current;
    std::vector<float> audioScratch; // four seconds of stereo
    CaptureAudioClock audioClock;
    double startTime = 0;          // the clock when the capture started
    int64_t firstPictureTime = -1; // microseconds; the audio starts here too
    double frameStart = -1;        // seconds, when this frame's audio was pumped
    double pictureDelay = -1;      // seconds from a frame's start to its picture, smoothed
    bool audioStarted = false;
    bool draining = false;           // stopping: the tap's audio goes at once
    uint64_t audioFramesPulled = 0;  // taken from the tap
    uint64_t tapDropsPlaced = 0;     // the tap's drops already counted as time
    uint64_t audioFramesWritten = 0; // accepted by the writer
    uint64_t audioFramesLost = 0;    // taken but refused, or left in the tap at the end
    uint64_t framesAppended = 0;     // pictures the writer accepted
    uint64_t framesDropped = 0;      // presented frames that were not recorded
    uint32_t sampleRate = 0;
    std::string path;

    explicit CaptureState(uint32_t sampleRate) : audioClock(sampleRate), sampleRate(sampleRate) {}
};

// The media clock: seconds from an arbitrary start.
double mediaClockSeconds();

struct VideoCapture {
    std::unique_ptr<CaptureState> state; // the running capture; null when none runs
    AudioTap tap;                        // the mix from the audio thread
    uint32_t width = 0;                  // even; 0 when none runs
    uint32_t height = 0;
    // How long stopping waits for the writer to complete the file.
    std::chrono::milliseconds stopWait{10000};
    double (*clock)() = mediaClockSeconds;
};

// Starts a capture of width × height (each made even) into the file at path,
// MPEG-4, or QuickTime when the extension is exactly ".mov"; a capture already
// running is finished first. Prints the start, or the failure on standard
// error and returns false; no capture then runs and no file is left.
bool StartVideoCapture(VideoCapture& vc, std::string const& path, uint32_t width, uint32_t height, uint32_t sampleRate);
// Finishes a running capture and prints what it recorded and dropped; a
// failed movie is removed. Nothing without a capture. Detach the tap first.
void StopVideoCapture(VideoCapture& vc);
// Ends a capture whose movie can no longer be written, as on a full disk:
// says so once, at once, and removes the file; the game plays on without a
// capture, and stopping later tells nothing. False when none had failed.
bool endFailedVideoCapture(VideoCapture& vc);

// The target to draw this frame's picture into, or none (id 0) when no
// capture runs or the writer cannot take another picture now.
gfx::Attachments BeginVideoCaptureFrame(VideoCapture& vc);
// After a target from BeginVideoCaptureFrame was drawn: queues the picture;
// the picture of two frames ago goes to the writer.
void EndVideoCaptureFrame(VideoCapture& vc);
// First in every frame: ends a capture whose movie failed (as
// endFailedVideoCapture), starts copying back the picture of the frame
// before, and hands the writer the audio the tap gathered since then.
void PumpVideoCaptureAudio(VideoCapture& vc);
// False when the writer had no room (the audio waits in the tap) or refused
// it (the audio is lost and counted).
bool appendCapturedAudio(VideoCapture& vc);
