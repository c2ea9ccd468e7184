#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

// A lock-free ring of stereo frames from the audio thread (the one producer)
// to the movie capture on the main thread (the one consumer). A full ring
// drops the newest frames and counts them; nothing ever blocks.
class AudioTap {
public:
    std::vector<float> ring; // interleaved, two floats a frame
    std::atomic<uint64_t> written{0};
    std::atomic<uint64_t> read{0};
    std::atomic<uint64_t> dropped{0};

    // Main thread, while no producer can reach the tap. Returns the frames
    // the previous capture dropped.
    uint64_t init(uint64_t capacityFrames);
    // Audio thread.
    void push(float const* frames, uint64_t count);
    // Main thread.
    uint64_t pull(float* frames, uint64_t count);

private:
    uint64_t capacity() const { return ring.size() / 2; }
};
