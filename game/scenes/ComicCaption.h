#pragma once

#include <string>
#include <string_view>
#include <vector>

// A list of text lines shown in a comic-style box. Only the text side lives
// here; drawing comes with the screens.
class ComicCaption {
public:
    void setText(std::string text);
    // Replaces the lines by the pieces between '|' characters.
    void setTextWithBreaks(std::string_view text);
    void clear() { lines.clear(); }

    std::vector<std::string> lines;
};
