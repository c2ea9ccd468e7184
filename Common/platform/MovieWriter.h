#pragma once

#include "Common/platform/SampleRate.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

// Writes a movie file through FFmpeg: an H.264 video track of RGBA pictures and
// an AAC audio track of interleaved float stereo, resampled as it is placed. Encoding and writing run on a
// thread of the writer's own, so the caller never waits for the encoder: a busy
// encoder shows as no free picture or no room for audio, never as a stall. It
// knows nothing of frames, taps or clocks; the caller stamps what it hands in.
// Called from one thread (the game's main thread).
class MovieWriter {
public:
    struct Settings {
        std::filesystem::path path;
        bool quickTime = false; // a QuickTime movie instead of MPEG-4
        uint32_t width = 0;     // even
        uint32_t height = 0;    // even
        uint32_t sampleRate = SampleRate;
    };

    enum class Opened { Writing, CannotCreate, InputsRefused, CannotStart };
    enum class Finished { Completed, Failed, TimedOut };

    MovieWriter();
    MovieWriter(MovieWriter const&) = delete;
    MovieWriter& operator=(MovieWriter const&) = delete;
    // A writer still running is finished first, its result unheard.
    ~MovieWriter();

    // Creates the file and starts writing. On failure error holds the reason
    // and no file is left behind.
    Opened open(Settings const& settings, std::string& error);

    // Whether a picture is free for the next frame.
    bool readyForPicture() const;
    // A picture of the pool: width × height RGBA pixels, rows from the bottom
    // (as the graphics device reads them back); -1 when every picture is with
    // the encoder or the caller.
    int32_t takePicture();
    uint8_t* pixels(int32_t picture);
    // Gives a picture back unrecorded.
    void releasePicture(int32_t picture);
    // Hands a filled picture to the encoder, stamped in microseconds of the
    // movie's time line; the pool gets it back either way. False when the
    // writer has failed.
    bool appendPicture(int32_t picture, int64_t microseconds);

    // Whether writing has failed; nothing more is accepted then.
    bool failed() const;
    // Whether the encoder has room for more audio now.
    bool readyForAudio() const;
    // The audio track begins at this position (frames of the sample rate on
    // the pictures' time line): audio before it is left out, and audio that
    // starts later is preceded by silence. Call once, before any audio.
    void startAudioAt(int64_t position);
    // Interleaved stereo frames scaled to ±1, placed from `position` on and
    // resampled smoothly to fill `span` frames of the track. A piece that
    // starts where the last one ended continues the sound without a seam;
    // one placed farther on is preceded by silence, and what one placed
    // earlier overlaps is cut. False when the writer has failed.
    bool appendAudio(float const* samples, uint64_t frames, int64_t position, int64_t span);

    // Flushes the encoders and completes the file, waiting at most wait for
    // it. A movie that failed or did not finish in time is removed, and error
    // holds the reason.
    Finished finish(std::chrono::milliseconds wait, std::string& error);

    // State shared with the writing thread.
    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    std::thread thread;
};
