#include "game/scenes/BoardScript.h"

#include <charconv>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isSeparator(char c) { return c == ' ' || c == ','; }

// The next word of the text, consumed; empty at the end.
std::string_view nextWord(std::string_view& text) {
    size_t start = 0;
    while (start < text.size() && isSeparator(text[start]))
        ++start;
    size_t end = start;
    while (end < text.size() && !isSeparator(text[end]))
        ++end;
    std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// An optional '-' and digits, the rest ignored; no digit or a value past 32
// bits reads as 0.
int32_t readPicture(std::string_view word) {
    int32_t value = 0;
    auto const [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

// Read as strtof reads it, in the C locale whatever the process locale is,
// so that "1.5" is one and a half seconds everywhere.
float readSeconds(std::string_view word) {
    static locale_t const cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string const text(word);
    return strtof_l(text.c_str(), nullptr, cLocale);
}

} // namespace

std::vector<BoardOp> parseBoardScript(std::string_view script) {
    std::vector<BoardOp> ops;
    for (std::string_view word = nextWord(script); !word.empty(); word = nextWord(script)) {
        if (word == "restart") {
            ops.push_back({BoardOp::Restart, 0, 0});
            continue;
        }
        std::string_view const argument = nextWord(script);
        if (argument.empty())
            break;
        if (word == "pic")
            ops.push_back({BoardOp::Picture, readPicture(argument), 0});
        else if (word == "delay")
            ops.push_back({BoardOp::Delay, 0, readSeconds(argument)});
    }
    return ops;
}
