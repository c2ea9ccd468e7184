#pragma once

#include <cstdint>

// One sound of the bank: where its 16-bit samples lie in the decoded bank of
// its channel count. The samples pointer is set when the bank opens.
struct SoundBankEntry {
    uint8_t channels;
    uint64_t sampleCount; // frames × channels
    uint64_t byteOffset;
    int16_t const* samples;
};
