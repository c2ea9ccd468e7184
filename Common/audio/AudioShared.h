#pragma once

#include <atomic>

// A single word shared between the main thread and the audio thread. Every
// access is atomic (relaxed unless the caller asks for more), so a value is
// always read and written whole; copying takes a snapshot. Fields of this type
// are the only ones either thread may touch while the other one runs.
template <typename T>
class AudioShared {
public:
    constexpr AudioShared() : word(T{}) {}
    constexpr AudioShared(T value) : word(value) {}
    AudioShared(AudioShared const& other) : word(other.load()) {}
    AudioShared& operator=(AudioShared const& other) {
        store(other.load());
        return *this;
    }
    AudioShared& operator=(T value) {
        store(value);
        return *this;
    }
    operator T() const { return load(); }

    T load(std::memory_order order = std::memory_order_relaxed) const { return word.load(order); }
    void store(T value, std::memory_order order = std::memory_order_relaxed) { word.store(value, order); }
    // Replaces the value only if nobody changed it since it was read as expected.
    bool replace(T expected, T value, std::memory_order order = std::memory_order_relaxed) {
        return word.compare_exchange_strong(expected, value, order, std::memory_order_relaxed);
    }

private:
    std::atomic<T> word;
    static_assert(std::atomic<T>::is_always_lock_free, "the audio thread must never lock");
};
