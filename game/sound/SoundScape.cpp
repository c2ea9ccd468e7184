/*
 * Turns script text into a list of commands in a single pass. ParseSoundScape() reads a keyword
 * and then its arguments through the same view, and each helper moves that view forward, so the
 * order of the calls has to match the order of the arguments in the script. Recording names are
 * mapped to sound ids through a fixed table, and numbers are limited to the signed 32-bit range.
 */
#include "game/sound/SoundScape.h"

#include "game/data/SoundCatalogue.h"

#include <cstdlib>
#include <string>

namespace {

struct SoundScapeSound {
    char const* name;
    uint64_t length;
    uint32_t sound;
};

bool isSeparator(char c) { return c == ' ' || c == ','; }

SoundScapeSound const* soundScapeSounds() {
    namespace S = Assets::Sound;
    static const SoundScapeSound table[] = {
        {"AirportTraffic.wav", 18, S::AirportTraffic},
        {"AtmoDesert1.wav", 15, S::AtmoDesert1},
        {"AtmoGrass01.wav", 15, S::AtmoGrass01},
        {"AtmoGrass02.wav", 15, S::AtmoGrass02},
        {"AtmoSnow01.wav", 14, S::AtmoSnow01},
        {"CarRemoteBeep.wav", 17, S::CarRemoteBeep},
        {"cricket.wav", 11, S::cricket},
        {"Finale01.wav", 12, S::Finale01},
        {"rain2.wav", 9, S::rain2},
        {"SaucerBackground1.wav", 21, S::SaucerBackground1},
        {"SaucerBackground2.wav", 21, S::SaucerBackground2},
        {"SaucerBackground3.wav", 21, S::SaucerBackground3},
        {"SaucerBackground4.wav", 21, S::SaucerBackground4},
        {"SaucerNoise1.wav", 16, S::SaucerNoise1},
        {"SaucerNoise2.wav", 16, S::SaucerNoise2},
        {"SaucerNoise3.wav", 16, S::SaucerNoise3},
        {"SaucerNoise4.wav", 16, S::SaucerNoise4},
        {"SaucerNoise5.wav", 16, S::SaucerNoise5},
        {"SaucerNoise6.wav", 16, S::SaucerNoise6},
        {"SaucerNoise7.wav", 16, S::SaucerNoise7},
        {"SaucerNoise8.wav", 16, S::SaucerNoise8},
        {"tuckaGold.wav", 13, S::tuckaGold},
        {"tuckaSilver.wav", 15, S::tuckaSilver},
    };
    // FindSoundScapeSound() loops up to a literal 23, so a table of another size fails the build
    // here until both places agree.
    static_assert(std::size(table) == 23);
    return table;
}

} // namespace

std::string_view nextSoundScapeToken(std::string_view& rest) {
    size_t start = 0;
    while (start < rest.size() && isSeparator(rest[start]))
        ++start;
    size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end]))
        ++end;
    std::string_view token = rest.substr(start, end - start);
    // The separator after the token stays in place and is skipped by the next call. From "stop 1,
    // wait 2" four calls give stop, 1, wait and 2, and a fifth gives an empty token.
    rest.remove_prefix(end);
    return token;
}

int32_t parseSoundScapeInt(std::string_view& rest) {
    std::string_view token = nextSoundScapeToken(rest);
    bool negative = !token.empty() && token[0] == '-';
    if (negative)
        token.remove_prefix(1);
    // Zeros are dropped before digits are counted, so "0" reaches the no-digits exit and still
    // gives 0, while "007" gives 7.
    while (!token.empty() && token[0] == '0')
        token.remove_prefix(1);
    uint64_t value = 0;
    size_t digits = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + uint64_t(c - '0');
        // Testing after each digit keeps value below 43 billion, so the 64-bit arithmetic cannot
        // wrap however long the token is.
        if (value > 0xffffffffu)
            return 0;
        ++digits;
    }
    if (digits == 0)
        return 0;
    // The negative range reaches one further than the positive one: "-2147483648" is kept and
    // "2147483648" becomes 0. Negating in 64 bits avoids overflow at that limit.
    if (negative)
        return value <= 2147483648u ? int32_t(-int64_t(value)) : 0;
    return value <= 2147483647u ? int32_t(value) : 0;
}

int32_t FindSoundScapeSound(std::string_view name) {
    SoundScapeSound const* table = soundScapeSounds();
    for (int i = 0; i < 23; ++i)
        if (table[i].length == name.size() && name == table[i].name)
            return int32_t(table[i].sound);
    return -1;
}

std::vector<SoundScapeCommand> ParseSoundScape(std::string_view text) {
    std::vector<SoundScapeCommand> commands;
    // Every pass consumes at least the keyword's token, so the loop always ends.
    for (std::string_view token = nextSoundScapeToken(text); !token.empty(); token = nextSoundScapeToken(text)) {
        if (token == "play" || token == "loop") {
            // An unknown name still yields a command, with sound -1. It takes its turn in the
            // script, but the player starts nothing for it.
            int32_t sound = FindSoundScapeSound(nextSoundScapeToken(text));
            int32_t channel = parseSoundScapeInt(text);
            commands.push_back({token == "play" ? SoundScapeOp::play : SoundScapeOp::loop, sound, channel, 0});
        } else if (token == "stop" || token == "wait") {
            int32_t channel = parseSoundScapeInt(text);
            commands.push_back({token == "stop" ? SoundScapeOp::stop : SoundScapeOp::wait, -1, channel, 0});
        } else if (token == "goto") {
            parseSoundScapeInt(text); // the target is always the first command
            commands.push_back({SoundScapeOp::goto_});
        } else if (token == "delay") {
            std::string seconds(nextSoundScapeToken(text));
            // strtof needs a terminated string, which a view into the level text does not
            // guarantee, hence the copy. A missing or unreadable number gives 0.
            commands.push_back({SoundScapeOp::delay, -1, 0, std::strtof(seconds.c_str(), nullptr)});
        } else if (token == "stopall" || token == "keepalive") {
            commands.push_back({token == "stopall" ? SoundScapeOp::stopall : SoundScapeOp::keepalive});
        }
    }
    return commands;
}
