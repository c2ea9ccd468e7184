/*
 * Measuring works at the fixed TextSize and drawing multiplies by the caller's scale, so a box
 * sized from widestLine and lineStep has to be multiplied by the same scale to fit its text.
 * Callers split the text first, then hand the same lines to the measuring and drawing functions. A
 * missing font, sprite batcher or slice leads to a zero size or a skipped draw, so callers need no
 * checks of their own.
 */
#include "game/scenes/ComicLayout.h"

#include "Common/TextureFont.h"
#include "game/render/Renderer.h"

#include <algorithm>

namespace ComicLayout {

std::vector<std::string> splitAtBreaks(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        // After a trailing bar, start equals text.size(), where substr still returns an empty part
        // instead of throwing. For "A|" the bar is at 1, start becomes 2, and the next pass adds
        // the empty line and ends.
        start = bar + 1;
    }
    return lines;
}

// A renderer that was never loaded has no font: its text measures 0 and draws nothing.
float lineStep(Renderer const& renderer) {
    return renderer.comicFont ? renderer.comicFont->height(TextSize) * 1.2f : 0;
}

float textWidth(Renderer const& renderer, std::string_view text) {
    if (!renderer.comicFont)
        return 0;
    Label label;
    label.text = text;
    label.size = TextSize;
    return renderer.comicFont->width(label);
}

float widestLine(Renderer const& renderer, std::vector<std::string> const& lines) {
    float widest = 0;
    for (std::string const& line : lines)
        widest = std::max(widest, textWidth(renderer, line));
    return widest;
}

uint32_t alphaBits(float alpha) { return uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255) << 24; }

void drawPieces(Renderer const& renderer, std::span<Piece const> pieces, Affine2 const& transform, Layer layer,
                float alpha) {
    if (!renderer.sprites)
        return;
    // Alpha 0.5 gives 127.5, cut to 0x7f, so the colour is 0x7fffffff.
    uint32_t color = 0x00ffffffu | alphaBits(alpha);
    for (Piece const& piece : pieces) {
        if (!piece.slice)
            continue;
        Sprite sprite;
        sprite.transform = transform.translated(piece.at).scaled(piece.factors.x, piece.factors.y);
        sprite.slice = piece.slice;
        sprite.color = color;
        sprite.layer = layer;
        sprite.anchor = Left | Top;
        renderer.sprites->draw(sprite);
    }
}

void drawLine(Renderer const& renderer, std::string_view text, Affine2 const& transform, Vector2 topLeft, float scale,
              Layer layer, float alpha) {
    if (!renderer.comicFont)
        return;
    Label label;
    label.text = text;
    // Only the corner point goes through the transform. A scale inside the transform moves the
    // text but does not resize it, because the size below comes from the scale argument alone.
    label.position = transform.apply(topLeft);
    label.size = TextSize * scale;
    label.tracking = 0;
    label.align = Left | Top;
    label.color = alphaBits(alpha);
    label.layer = layer;
    renderer.comicFont->draw(label);
}

void drawLines(Renderer const& renderer, std::vector<std::string> const& lines, Affine2 const& transform,
               Vector2 topLeft, float scale, Layer layer, float alpha) {
    float step = lineStep(renderer) * scale;
    Vector2 at = topLeft;
    for (std::string const& line : lines) {
        drawLine(renderer, line, transform, at, scale, layer, alpha);
        at.y += step;
    }
}

}
