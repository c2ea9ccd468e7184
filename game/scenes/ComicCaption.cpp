/*
 * Lays out the caption box: a frame of nine stretched slices with lines of text inside. render()
 * measures the lines, gives that inner size to renderBox() and draws the text one border further
 * in. renderBox() needs no caption, so other content can be framed with it too.
 */
#include "game/scenes/ComicCaption.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/scenes/ComicLayout.h"

namespace {

// The frame's border is 8 units wide; its edge slices are 8 long or 4 high.
constexpr float Border = 8;

// Indices into the renderer's caption set.
enum CaptionPiece { Inside, BottomEdge, LeftBottom, LeftEdge, LeftTop, TopEdge, RightTop, RightEdge, RightBottom };

}

// Even an empty text leaves one line, so render() still draws a frame, unlike after clear().
void ComicCaption::setText(std::string text) {
    lines.clear();
    lines.push_back(std::move(text));
}

void ComicCaption::setTextWithBreaks(std::string_view text) { lines = ComicLayout::splitAtBreaks(text); }

Vector2 ComicCaption::size() const {
    if (lines.empty())
        return {0, 0};
    // Two lines with a step of 15 and a widest line of 100 give 116 by 46.
    return {ComicLayout::widestLine(renderer, lines) + 2 * Border,
            float(lines.size()) * ComicLayout::lineStep(renderer) + 2 * Border};
}

float ComicCaption::textWidth(std::string_view text) { return ComicLayout::textWidth(renderer, text); }

float ComicCaption::lineStep() { return ComicLayout::lineStep(renderer); }

void ComicCaption::drawText(std::string_view text, Vector2 topLeft) {
    ComicLayout::drawLine(renderer, text, Affine2(), topLeft, 1, DrawLayer::CaptionText, 1);
}

// The size is the inner area; the border comes on top, so the outer box is 16 x scale larger each
// way.
void ComicCaption::renderBox(Renderer const& renderer, Affine2 const& transform, Vector2 position, Vector2 size,
                             float scale, float alpha) {
    auto const& set = renderer.captionSet;
    float s = scale;
    float x = position.x;
    float y = position.y;
    float w = size.x * s;
    float h = size.y * s;
    float edge = Border * s;
    // Corners are only scaled, while edges and inside are stretched to fill the gaps. Since w and
    // h already contain the scale, their factors just divide by the slice length: an inner width
    // of 80 at scale 2 gives w = 160, and the 8-unit top edge is stretched 20 times.
    ComicLayout::Piece const pieces[9] = {
        {set[LeftTop], {x, y}, {s, s}},
        {set[TopEdge], {x + edge, y}, {w / 8, s}},
        {set[RightTop], {x + edge + w, y}, {s, s}},
        {set[LeftEdge], {x, y + edge}, {s, h / 4}},
        {set[Inside], {x + edge, y + edge}, {w / 8, h / 8}},
        {set[RightEdge], {x + edge + w, y + edge}, {s, h / 4}},
        {set[LeftBottom], {x, y + edge + h}, {s, s}},
        {set[BottomEdge], {x + edge, y + edge + h}, {w / 8, s}},
        {set[RightBottom], {x + edge + w, y + edge + h}, {s, s}},
    };
    ComicLayout::drawPieces(renderer, pieces, transform, DrawLayer::CaptionFrames, alpha);
}

void ComicCaption::render(Renderer const& renderer, Affine2 const& transform, Vector2 position, float scale,
                          float alpha) const {
    if (lines.empty())
        return;
    // Measured with the renderer passed in, while size() uses the shared one; the two agree only
    // if their fonts do.
    Vector2 inner = {ComicLayout::widestLine(renderer, lines), float(lines.size()) * ComicLayout::lineStep(renderer)};
    renderBox(renderer, transform, position, inner, scale, alpha);
    ComicLayout::drawLines(renderer, lines, transform, position + Vector2{Border * scale, Border * scale}, scale,
                           DrawLayer::CaptionText, alpha);
}
