#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

class SpriteRenderer;
class TextureFont;
struct Layout;

// The credits: a picture followed by the credit lines, scrolling up from the
// bottom of a black screen and starting again after a fixed stretch.
class CreditsScreen {
public:
    static constexpr int64_t PageId = 0xd1c0101;

    float speed = 26;    // units per second
    float height = 1650; // scroll period in units
    Slice const* picture = nullptr;
    // Top to bottom; empty strings are blank lines.
    std::vector<std::string> lines;
    // Frame time at which the credits opened; written by the shell.
    float startTime = 0;

    // Splits the credits text into lines and reads the scroll from the
    // "credits" layout.
    void load();
    // A speed or height that is not a positive number keeps the value before.
    void readLayout(Layout const& layout);
    void render(SpriteRenderer& sprites, TextureFont& font, Vector2 screenSize, float now) const;
};
