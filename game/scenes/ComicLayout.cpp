#include "game/scenes/ComicLayout.h"

#include "Common/TextureFont.h"
#include "game/shell/Globals.h"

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
        start = bar + 1;
    }
    return lines;
}

float lineStep() { return engine.fontComic.height(TextSize) * 1.2f; }

float textWidth(std::string_view text) {
    Label label;
    label.text = text;
    label.size = TextSize;
    return engine.fontComic.width(label);
}

float widestLine(std::vector<std::string> const& lines) {
    float widest = 0;
    for (std::string const& line : lines)
        widest = std::max(widest, textWidth(line));
    return widest;
}

uint32_t alphaBits(float alpha) { return uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255) << 24; }

void drawPieces(std::span<Piece const> pieces, Affine2 const& transform, Layer layer, float alpha) {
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
        engine.sprites.draw(sprite);
    }
}

void drawLine(std::string_view text, Affine2 const& transform, Vector2 topLeft, float scale, Layer layer, float alpha) {
    Label label;
    label.text = text;
    label.position = transform.apply(topLeft);
    label.size = TextSize * scale;
    label.tracking = 0;
    label.align = Left | Top;
    label.color = alphaBits(alpha);
    label.layer = layer;
    engine.fontComic.draw(label);
}

void drawLines(std::vector<std::string> const& lines, Affine2 const& transform, Vector2 topLeft, float scale,
               Layer layer, float alpha) {
    float step = lineStep() * scale;
    Vector2 at = topLeft;
    for (std::string const& line : lines) {
        drawLine(line, transform, at, scale, layer, alpha);
        at.y += step;
    }
}

}
