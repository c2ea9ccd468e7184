#include "game/scenes/ComicCaption.h"

void ComicCaption::setText(std::string text)
{
    lines.clear();
    lines.push_back(std::move(text));
}

void ComicCaption::setTextWithBreaks(std::string_view text)
{
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
}
