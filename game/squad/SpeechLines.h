#pragma once

// How a recruit's or an impostor's speech text becomes the lines of its
// speech bubble: a bar starts a new line.

#include <string>
#include <string_view>
#include <vector>

// One line per bar-separated part; an empty text gives one empty line.
std::vector<std::string> splitSpeech(std::string_view text);
