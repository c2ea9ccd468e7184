#pragma once

#include <cstdint>

// Places the mix on a movie capture's time line, where the pictures are
// stamped by the clock. The audio thread pushes the mix in whole output
// buffers at the device's pace, so how much has been delivered by a given
// moment says when the mix started: the least lead of the clock over the
// delivered audio, seen once a frame, is reached just after a buffer arrived.
// Stamping by that, and not by counting from the capture's start, keeps sound
// and picture in step from the first buffer on, and a device whose pace drifts
// from the clock is followed rather than left to run early or late. A sound
// is started in a frame's update but its picture is stamped when the frame is
// presented, so the audio is placed that much later too. Main thread only.
class CaptureAudioClock {
public:
    explicit CaptureAudioClock(uint32_t sampleRate) : sampleRate(sampleRate) {}

    // Once a frame: seconds on the capture's time line, the frames the mixer
    // has delivered so far, kept or dropped, and the seconds from a frame's
    // start to its picture's stamp.
    void observe(double now, uint64_t delivered, double pictureDelay);
    // Whether enough has been seen to place the audio.
    bool settled() const { return anchored; }
    // Places the audio on what has been seen so far; needs one observation.
    void settle();
    // Where delivered frame number `frame` (from 0) belongs on the time line,
    // in frames of the sample rate.
    int64_t position(uint64_t frame) const;

private:
    void placeAt(double place);

    uint32_t sampleRate;
    bool anchored = false;
    // Seconds the clock leads the delivered audio by, the least of the
    // current window; and where the audio's first frame was last placed.
    double windowLead = 0;
    double pictureDelay = 0;
    double anchorPlace = 0;
    int32_t windowCount = 0;
    double windowStart = 0;
    int64_t anchorFrames = 0;
};
