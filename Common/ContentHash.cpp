#include "Common/ContentHash.h"

#include <cstring>

namespace {

// For a given word each step is one-to-one in the running value, and for a
// given value one-to-one in the word: a change confined to one word always
// changes the result.
uint64_t step(uint64_t value, uint64_t word) {
    value = (value ^ word) * 0xbf58476d1ce4e5b9u;
    return value ^ value >> 31;
}

}

uint64_t contentHash(void const* data, size_t size) {
    auto const* bytes = static_cast<unsigned char const*>(data);
    // The size goes in first, so that added zero bytes change the result.
    uint64_t value = step(0x9e3779b97f4a7c15u, uint64_t(size));
    size_t at = 0;
    for (; size - at >= 8; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        value = step(value, word);
    }
    uint64_t tail = 0;
    if (at < size)
        std::memcpy(&tail, bytes + at, size - at);
    value = step(value, tail);
    // Spread the last word's bits over the whole result.
    value ^= value >> 33;
    value *= 0x94d049bb133111ebu;
    return value ^ value >> 29;
}
