#pragma once

#include <sstream>
#include <string>
#include <vector>

// Splits printed text, such as a captured trace, into its lines.
inline std::vector<std::string> lines(std::string const& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}
