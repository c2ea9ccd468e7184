#include "Common/TextureFont.h"

#include "Common/TextureArray.h"

#include <algorithm>
#include <cassert>

TextureFont::TextureFont(TextureFontDesc const& desc)
    : size(desc.size),
      textureSize(desc.textureSize),
      fixedAdvanceCharacters(desc.fixedAdvanceCharacters),
      charset(desc.charset),
      glyphs(desc.glyphs),
      glyphIndex(desc.glyphIndex),
      lineHeight(desc.lineHeight),
      fixedAdvance(desc.fixedAdvance),
      glyphSlices(desc.glyphSlices),
      glyphSliceCount(desc.glyphSliceCount) {}

TextureFont CreateTextureFont(TextureFontDesc const& desc, std::filesystem::path path) {
    assert(desc.textureCount > 0 && "font.textureCount > 0");
    gfx::Image image = LoadTextureArrayFromFile(path, desc.textureSize, uint64_t(desc.textureCount), desc.fileHash);
    TextureFont font(desc);
    font.sprites.atlas = {desc.textureCount, desc.textureSize, image};
    return font;
}

Glyph const* TextureFont::glyphFor(char byte) const {
    auto code = static_cast<unsigned char>(byte);
    if (code >= glyphIndex.size())
        return nullptr;
    int index = glyphIndex[code];
    if (index < 0 || size_t(index) >= glyphs.size())
        return nullptr;
    return &glyphs[size_t(index)];
}

float TextureFont::advance(Glyph const& glyph, float labelSize, float tracking) const {
    float s = labelSize / size;
    bool fixed = fixedAdvanceCharacters.find(char(glyph.character)) != std::string::npos;
    return s * (tracking + (fixed ? fixedAdvance : glyph.advance));
}

float TextureFont::width(Label const& label) const {
    float total = 0;
    for (char byte : label.text)
        if (Glyph const* glyph = glyphFor(byte))
            total += advance(*glyph, label.size, label.tracking);
    return total;
}

float TextureFont::height(float labelSize) const { return labelSize / size * lineHeight; }

Vector2 TextureFont::draw(Label const& label) {
    float s = label.size / size;
    float h = lineHeight * s;
    float y = label.position.y;
    if (label.align & Bottom)
        y -= h;
    if (label.align & CenterY)
        y -= h / 2;

    float pen = label.position.x;
    // Extent of the drawn glyphs, both ends starting from 0.
    float lowest = 0;
    float highest = 0;
    glyphSprites.clear();
    size_t range = 0;
    std::vector<Label::ColorRange> const& ranges = label.colorRanges;
    for (size_t i = 0; i < label.text.size(); ++i) {
        while (range < ranges.size() && int64_t(ranges[range].start) + ranges[range].count <= int64_t(i))
            ++range;
        uint32_t color = label.color;
        if (range < ranges.size() && ranges[range].start <= int64_t(i))
            color = ranges[range].color;

        Glyph const* glyph = glyphFor(label.text[i]);
        if (!glyph)
            continue;
        size_t index = size_t(glyph - glyphs.data());
        if (!glyphSlices || index >= size_t(glyphSliceCount))
            continue;
        float next = pen + advance(*glyph, label.size, label.tracking);

        Sprite sprite;
        sprite.transform = Affine2().translated(pen, y).scaled(s, s).translated(glyph->xOffset, glyph->yOffset);
        sprite.slice = &glyphSlices[index];
        sprite.color = color;
        sprite.layer = label.layer;
        sprite.anchor = Left | Top;
        glyphSprites.push_back(sprite);

        lowest = std::min(lowest, pen);
        highest = std::max(highest, next);
        pen = next;
    }
    if (glyphSprites.empty())
        return {0, 0};

    float w = highest - lowest - label.position.x;
    float dx = 0;
    if (label.align & Right)
        dx = -w;
    if (label.align & CenterX)
        dx = -w / 2;
    for (Sprite& sprite : glyphSprites) {
        sprite.transform = sprite.transform.translated(dx / s, 0);
        if (!sprites.passes.empty())
            sprites.draw(sprite);
    }
    return {w, h};
}

void TextureFont::destroy() { sprites.destroy(); }
