#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The soundscape script language of level objects: a flat run of tokens
// separated by spaces and commas, each keyword taking a fixed number of the
// following tokens as its arguments ("loop SaucerBackground1.wav 1, delay 14,
// play SaucerNoise3.wav 2, goto 1"). Level text is outside input: anything
// that is not understood is skipped, and parsing always ends.

enum class SoundScapeOp : uint8_t {
    play = 0,
    loop = 1,
    stop = 2,
    stopall = 3,
    delay = 4,
    goto_ = 5,
    keepalive = 6,
    wait = 7
};

struct SoundScapeCommand {
    SoundScapeOp op;
    int32_t sound = -1;  // Assets::Sound id, -1 for none
    int32_t channel = 0; // of play, loop, stop and wait
    float seconds = 0;   // of delay
};

// The next token of `rest` (empty at the end), which then continues after it.
std::string_view nextSoundScapeToken(std::string_view& rest);
// The next token as a decimal integer; 0 for anything else.
int32_t parseSoundScapeInt(std::string_view& rest);
// The sound id of one of the 23 recordings scripts may name ("cricket.wav"), or -1.
int32_t FindSoundScapeSound(std::string_view name);
std::vector<SoundScapeCommand> ParseSoundScape(std::string_view text);
