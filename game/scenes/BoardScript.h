#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One statement of a picture board's script: show a picture, wait, or go
// back to the first statement.
struct BoardOp {
    enum Kind : int32_t { Picture = 0, Delay = 1, Restart = 2 };

    int32_t kind = Picture;
    // An index into the board's pictures; not checked here.
    int32_t picture = 0;
    // Seconds of game time.
    float seconds = 0;

    bool operator==(BoardOp const&) const = default;
};

// Reads a board script: words separated by runs of spaces and commas, each
// "pic N" or "delay S" taking the next word as its argument, "restart" none.
// Unknown words swallow the word after them; a word left without its argument
// at the end is dropped. Never fails: odd text reads as 0 or as nothing.
std::vector<BoardOp> parseBoardScript(std::string_view script);
