#pragma once

#include "Common/SpriteRenderer.h"
#include "Common/TextureFontDesc.h"
#include "Common/Vector2.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A text draw request. Position is the pen start x and the line top y before
// alignment; size 50 is the fonts' design size. Line breaking is the caller's.
struct Label {
    struct ColorRange {
        int32_t start = 0;
        int32_t count = 0;
        uint32_t color = 0xffffffff;
    };

    std::string_view text;
    Vector2 position;
    float size = 50;
    float tracking = 0;
    uint8_t align = Left | Top;
    uint32_t color = 0xffffffff;
    Layer layer = 0;
    // Runs drawn in another colour, ascending by start, not overlapping.
    std::vector<ColorRange> colorRanges;
};

// A signed-distance-field font: lays a label out glyph by glyph in its design
// space, scales, aligns and colours it, and queues one sprite per glyph into
// its own batcher, whose shader turns the distance field into a sharp edge.
class TextureFont {
public:
    TextureFont() = default;
    // Copies the metrics; the texture and the batcher come from CreateTextureFont.
    explicit TextureFont(TextureFontDesc const& desc);

    float advance(Glyph const& glyph, float labelSize, float tracking) const;
    float width(Label const& label) const;
    float height(float labelSize) const;
    // Queues the label's glyphs on the font's batcher; returns (width, line height).
    Vector2 draw(Label const& label);
    void destroy();

    float size = 50;
    IVector2 textureSize;
    std::string fixedAdvanceCharacters;
    std::string charset;
    std::vector<Glyph> glyphs;
    std::array<int8_t, 128> glyphIndex{};
    float lineHeight = 0;
    float fixedAdvance = -1;
    Slice const* glyphSlices = nullptr;
    int32_t glyphSliceCount = 0;

    SpriteRenderer sprites;
    // The target the labels are drawn on, from (0, 0) in label units. A glyph
    // wholly off it is not queued, so text that runs past the target's edge
    // costs nothing there and crowds nothing after it out of the batcher.
    // Zero: every glyph is queued.
    Vector2 targetSize;
    // The glyph sprites of the label last drawn, as queued.
    std::vector<Sprite> glyphSprites;

private:
    Glyph const* glyphFor(char byte) const;
    // The glyph of a character that has a picture; null for any other.
    Glyph const* drawnGlyph(char byte) const;
    bool onTarget(Sprite const& sprite) const;
};

// Loads the font's texture file (fatal when missing or damaged) and sets up
// the batcher's atlas; the batcher gets its passes from SpriteRenderer::init.
TextureFont CreateTextureFont(TextureFontDesc const& desc, std::filesystem::path path);
