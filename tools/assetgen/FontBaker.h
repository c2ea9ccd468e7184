#pragma once

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/SheetFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Metrics that a font description must carry exactly, whatever the font file
// says; every other glyph's metrics come from the font at the same scale.
struct GlyphOverride {
    char character;
    float xOffset, yOffset, advance;
};

struct FontRecipe {
    std::string constName; // name of the generated description
    std::string fontPath;
    SheetFile file{}; // where the font's one layer is written, and its size
    int padding = 0;  // distance-field margin around each glyph image
    float lineHeight = 0;
    std::vector<GlyphOverride> overrides; // the first sets the scale and the baseline
};

struct BakedGlyph {
    uint8_t character = 0;
    float xOffset = 0, yOffset = 0, advance = 0;
};

// A signed-distance-field font: glyph metrics and a one-layer atlas whose
// alpha is 0.5 on the outline.
struct BakedFont {
    FontRecipe recipe;
    std::string charset;
    std::vector<BakedGlyph> glyphs;
    std::array<int8_t, 128> glyphIndex{};
    Atlas atlas;
};

// The characters the fonts are made for, and the order of their 97 glyphs.
std::string fontCharset();
std::vector<uint8_t> fontGlyphOrder();

bool bakeFont(FontRecipe const& recipe, BakedFont& font);
