/*
 * Copies stereo frames into and out of a ring whose two counters keep growing; only their
 * remainder modulo the capacity picks a slot. Each side stores its own counter after copying, with
 * release order, so the other side sees only finished slots.
 */
#include "Common/audio/AudioTap.h"

#include <algorithm>

uint64_t AudioTap::init(uint64_t capacityFrames) {
    ring.assign(2 * capacityFrames, 0.0f);
    written.exchange(0);
    read.exchange(0);
    return dropped.exchange(0);
}

void AudioTap::push(float const* frames, uint64_t count) {
    if (ring.size() < 2)
        return;
    uint64_t c = capacity();
    uint64_t w = written.load(std::memory_order_relaxed);
    uint64_t r = read.load(std::memory_order_acquire);
    // w - r frames are waiting: with c = 4, w = 6 and r = 3 there is room for one, at slot 2.
    uint64_t room = c - (w - r);
    if (count > room) {
        dropped.fetch_add(count - room);
        count = room;
    }
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t slot = (w + i) % c;
        ring[2 * slot] = frames[2 * i];
        ring[2 * slot + 1] = frames[2 * i + 1];
    }
    written.store(w + count, std::memory_order_release);
}

uint64_t AudioTap::pull(float* frames, uint64_t count) {
    if (ring.size() < 2)
        return 0;
    uint64_t c = capacity();
    uint64_t r = read.load(std::memory_order_relaxed);
    uint64_t w = written.load(std::memory_order_acquire);
    uint64_t k = std::min(w - r, count);
    for (uint64_t i = 0; i < k; ++i) {
        uint64_t slot = (r + i) % c;
        frames[2 * i] = ring[2 * slot];
        frames[2 * i + 1] = ring[2 * slot + 1];
    }
    read.store(r + k, std::memory_order_release);
    return k;
}
