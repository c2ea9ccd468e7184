#pragma once

#include <cstdint>
#include <deque>
#include <utility>

// Places the mix on a movie capture's time line, where the pictures are
// stamped by the clock, as one unbroken sound track. The audio thread pushes
// the mix in whole output buffers at the device's pace, so how much has been
// delivered by a given moment says when it was played: the least lead of the
// clock over the delivered audio, seen once a frame, is reached just after a
// buffer arrived. A straight line under that lead, drawn over a second of
// looks around the time a frame arrived (audio is placed half a second late
// for it), says where the frame belongs; the track is laid down piece after
// piece without a gap or an overlap, each piece stretched or squeezed a
// little so that it ends where its last frame belongs. A device whose pace
// differs from the clock's, or wanders, is thereby followed smoothly, and the
// track only jumps where the device itself stopped for long or the tap
// overflowed. A sound is started in a frame's update but its picture is
// stamped when the frame is presented, so the audio is placed that much later
// too. Main thread only.
class CaptureAudioClock {
public:
    // Where a piece of delivered audio goes in the sound track: its first
    // frame at `position` (frames of the sample rate on the time line), the
    // whole piece resampled to fill `frames` frames.
    struct Placement {
        int64_t position = 0;
        int64_t frames = 0;
    };

    explicit CaptureAudioClock(uint32_t sampleRate) : sampleRate(sampleRate) {}

    // Once a frame: seconds on the capture's time line, the frames the mixer
    // has delivered so far, kept or dropped, and the seconds from a frame's
    // start to its picture's stamp.
    void observe(double now, uint64_t delivered, double pictureDelay);
    // Whether enough has been seen to place the audio.
    bool settled() const { return anchored; }
    // Places the audio on what has been seen so far, which may be nothing.
    void settle();
    // How many of the frames delivered so far are ready to be placed: those
    // seen long enough ago for the line under them to have been drawn from
    // both sides, which follows a wandering pace without lagging behind it.
    uint64_t placeable() const { return ready; }
    // Where `count` delivered frames from number `frame` (from 0) go. Pieces
    // are asked for in order; each starts where the one before it ended,
    // unless the place it belongs is too far off for stretching to reach.
    Placement place(uint64_t frame, uint64_t count);

private:
    // A first look at a new amount delivered: in which window, how much, and
    // the clock's lead over it.
    struct Seen {
        int64_t window = 0;
        double delivered = 0;
        double lead = 0;
    };

    void fit();
    // Where delivered frame number `frame` belongs on the time line, in frames.
    double target(uint64_t frame) const;

    uint32_t sampleRate;
    bool anchored = false;
    double pictureDelay = 0;

    // The last few windows' observations, oldest first.
    std::deque<Seen> seen;
    uint64_t lastDelivered = 0;
    // The recent first looks: when, and how much had been delivered.
    std::deque<std::pair<double, uint64_t>> looks;
    uint64_t ready = 0;
    int64_t window = 0;
    int32_t windowCount = 0;
    double windowStart = 0;

    // The line under the observations: lead = leadAt + leadSlope ×
    // (delivered − fitDelivered).
    double fitDelivered = 0;
    double leadAt = 0;
    double leadSlope = 0;
    bool sloped = false;

    bool begun = false;
    double trackEnd = 0; // where the next piece starts, in frames
    double stretch = 1;  // of the last piece
};
