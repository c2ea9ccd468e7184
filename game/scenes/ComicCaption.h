#pragma once

#include "Common/Affine2.h"
#include "Common/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

class Renderer;

// A list of text lines shown in a comic-style box.
class ComicCaption {
public:
    // The caption frame around an inner area of size x scale whose top-left
    // corner is position + (8, 8) x scale; also used around other content.
    static void renderBox(Renderer const& renderer, Affine2 const& transform, Vector2 position, Vector2 size,
                          float scale, float alpha);

    void setText(std::string text);
    // Replaces the lines by the pieces between '|' characters.
    void setTextWithBreaks(std::string_view text);
    void clear() { lines.clear(); }

    std::vector<std::string> lines;
};
