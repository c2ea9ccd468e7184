/*
 * Lays out one-line labels from glyph metrics and queues a sprite for each visible glyph.
 * CreateTextureFont loads the texture and hands it to the font's own SpriteRenderer as its atlas.
 * draw walks the text twice with the same advances, first to measure the extent that alignment
 * needs, then to place the glyphs. Metrics are in the font's design units and are scaled by label
 * size over font size.
 */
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
    // char may be signed; as unsigned, bytes from 0x80 up fail the range test below instead of
    // becoming negative indices.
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
    // Tracking is in design units and scales with the text: at label size 25 in a size 50 font,
    // advance 20 and tracking 2 move the pen by 11.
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

    // The extent comes first: with the alignment shift it decides which
    // glyphs land on the target. Both ends start from 0.
    float lowest = 0;
    float highest = 0;
    bool drawn = false;
    float pen = label.position.x;
    for (char byte : label.text) {
        Glyph const* glyph = drawnGlyph(byte);
        if (!glyph)
            continue;
        float next = pen + advance(*glyph, label.size, label.tracking);
        lowest = std::min(lowest, pen);
        highest = std::max(highest, next);
        pen = next;
        drawn = true;
    }
    // Cleared before the early return, so a label without drawable glyphs does not leave the
    // previous label's sprites here.
    glyphSprites.clear();
    if (!drawn)
        return {0, 0};
    float w = highest - lowest - label.position.x;
    float dx = 0;
    if (label.align & Right)
        dx = -w;
    if (label.align & CenterX)
        dx = -w / 2;

    pen = label.position.x;
    size_t range = 0;
    std::vector<Label::ColorRange> const& ranges = label.colorRanges;
    for (size_t i = 0; i < label.text.size(); ++i) {
        Glyph const* glyph = drawnGlyph(label.text[i]);
        if (!glyph)
            continue;
        float next = pen + advance(*glyph, label.size, label.tracking);
        Sprite sprite;
        // The alignment shift is applied inside the scaled space, so it is divided by s to come
        // out as dx label units. The glyph offsets are design units and need no such division.
        sprite.transform =
            Affine2().translated(pen, y).scaled(s, s).translated(glyph->xOffset, glyph->yOffset).translated(dx / s, 0);
        // Slices run parallel to glyphs, so the glyph's index picks its picture; drawnGlyph has
        // checked that index against the slice count.
        sprite.slice = &glyphSlices[size_t(glyph - glyphs.data())];
        sprite.anchor = Left | Top;
        // The pen moves before the target test, so a glyph that is skipped still takes up its
        // width.
        pen = next;
        if (!onTarget(sprite))
            continue;
        // Moves past the runs that end at or before byte i. A run with start 2 and count 3 colours
        // bytes 2 to 4 and is left at 5. One forward walk is enough because runs ascend; the
        // 64-bit sum cannot overflow.
        while (range < ranges.size() && int64_t(ranges[range].start) + ranges[range].count <= int64_t(i))
            ++range;
        sprite.color = label.color;
        if (range < ranges.size() && ranges[range].start <= int64_t(i))
            sprite.color = ranges[range].color;
        sprite.layer = label.layer;
        glyphSprites.push_back(sprite);
        // Before SpriteRenderer::init there are no passes to queue on; the label is then only
        // recorded in glyphSprites.
        if (!sprites.passes.empty())
            sprites.draw(sprite);
    }
    return {w, h};
}

Glyph const* TextureFont::drawnGlyph(char byte) const {
    Glyph const* glyph = glyphFor(byte);
    if (!glyph || !glyphSlices || size_t(glyph - glyphs.data()) >= size_t(glyphSliceCount))
        return nullptr;
    return glyph;
}

bool TextureFont::onTarget(Sprite const& sprite) const {
    if (targetSize.x <= 0 || targetSize.y <= 0)
        return true;
    SpriteVertex quad[4];
    // Uses the batcher's own corner calculation, so the test sees the same quad that would be
    // drawn, trim and anchor included.
    SpriteRenderer::writeQuad(quad, sprite);
    float left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
    for (SpriteVertex const& corner : quad) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // The comparisons are strict: a quad that merely touches an edge counts as off the target.
    return right > 0 && left < targetSize.x && bottom > 0 && top < targetSize.y;
}

void TextureFont::destroy() { sprites.destroy(); }
