#pragma once

#include "Common/platform/SampleRate.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t sampleRate = SampleRate;

// One sound of the table: its id, asset name ("" when it has none), channel
// count and length in frames.
struct SoundRow {
    uint32_t id;
    std::string name;
    uint8_t channels;
    uint64_t frames;
};

// Every sound in id order, with lengths that fit its use and add up to the
// bank sizes the game's table is built around.
std::vector<SoundRow> LayOutSounds();

constexpr uint64_t monoBankBytes = 38021928;
constexpr uint64_t stereoBankBytes = 58761596;
