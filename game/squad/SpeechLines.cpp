/*
 * Cuts a speech text at each bar and keeps empty parts, so "a||b" gives "a", "" and "b", and a
 * trailing bar adds an empty last line.
 */
#include "game/squad/SpeechLines.h"

std::vector<std::string> splitSpeech(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        lines.emplace_back(text.substr(start, bar == std::string_view::npos ? text.npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return lines;
}
