#pragma once

#include "Common/platform/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// What the caller and the writing thread of a MovieWriter share. The fields
// under the mutex are touched by both; the FFmpeg objects are set up by open
// on the caller's thread and from then on belong to the writing thread alone
// (MovieWriterThread.cpp).
struct MovieWriter::Shared {
    enum class JobKind : uint8_t { Picture, AudioStart, Audio, Finish };
    struct Job {
        JobKind kind = JobKind::Finish;
        int32_t picture = -1;
        int64_t time = 0;           // microseconds for a picture, frames for audio
        int64_t span = 0;           // frames of the track the audio fills
        std::vector<float> samples; // interleaved stereo
    };

    // Both threads, under mutex.
    mutable std::mutex mutex;
    std::condition_variable jobQueued;
    std::condition_variable writingEnded;
    std::deque<Job> jobs;
    std::vector<std::vector<uint8_t>> pictures; // allocated on first use
    std::vector<uint8_t> pictureFree;
    uint64_t queuedAudioFrames = 0;
    bool failed = false;
    std::string error; // the first failure's reason
    bool ended = false;
    bool abandoned = false; // the caller stopped waiting; the thread cleans up alone

    Settings settings;

    // The writing thread's once open has returned.
    AVFormatContext* format = nullptr;
    AVCodecContext* videoCodec = nullptr;
    AVCodecContext* audioCodec = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr; // interleaved to planar, stretching as placed
    AVFrame* picture = nullptr;      // YUV 4:2:0, reused for every picture
    AVFrame* sound = nullptr;        // planar float, one encoder frame
    AVPacket* packet = nullptr;
    int64_t lastPictureTime = INT64_MIN;
    bool audioStarted = false;
    bool audioBegun = false;        // a piece of audio has been placed
    int64_t audioPlacedEnd = 0;     // where the last piece was placed to end
    int64_t audioSent = 0;          // position of the first frame not yet given to the encoder
    std::vector<float> left, right; // frames from audioSent on, fewer than one encoder frame

    // The writing thread's loop, from open's return to the file's end.
    void run();
    // Records the first failure; later work is skipped.
    void fail(std::string const& what, int code);
    bool hasFailed() const;
    // Frees the FFmpeg objects and closes the file.
    void release();
};

// FFmpeg's text for an error code.
std::string describeAvError(int code);
