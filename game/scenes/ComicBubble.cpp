#include "game/scenes/ComicBubble.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/scenes/ComicLayout.h"

#include <algorithm>

namespace {

// The tail covers the first 51 units of the bottom edge, so the bubble is never narrower.
constexpr float TailWidth = 51;
// Corners are 24 units square; the fill slice is 24 square, the side edges 16 high, the bottom edge 8 long.
constexpr float Corner = 24;

// Indices into the renderer's bubble set.
enum BubblePiece { Tail, Inside, BottomEdge, LeftBottom, LeftEdge, LeftTop, TopEdge, RightTop, RightEdge, RightBottom };

}

void ComicBubble::setTextWithBreaks(std::string_view text) { lines = ComicLayout::splitAtBreaks(text); }

void ComicBubble::render(Renderer const& renderer, Affine2 const& transform, Vector2 position, float scale,
                         float alpha) const {
    if (lines.empty())
        return;
    float s = scale;
    float w = std::max(ComicLayout::widestLine(renderer, lines), TailWidth);
    float h = float(lines.size()) * ComicLayout::lineStep(renderer);
    // The text area's bottom-left corner, above and right of the speaker.
    float ox = position.x + 14 * s;
    float oy = position.y - 73 * s;
    float top = oy - (h + Corner) * s;
    auto const& set = renderer.bubbleSet;
    ComicLayout::Piece const pieces[10] = {
        {set[Tail], {ox, oy}, {s, s}},
        {set[Inside], {ox, oy - h * s}, {w * s / 24, h * s / 24}},
        {set[BottomEdge], {ox + TailWidth * s, oy}, {(w - TailWidth) * s / 8, s}},
        {set[LeftBottom], {ox - Corner * s, oy}, {s, s}},
        {set[LeftEdge], {ox - Corner * s, oy - h * s}, {s, h * s / 16}},
        {set[LeftTop], {ox - Corner * s, top}, {s, s}},
        {set[TopEdge], {ox, top}, {w * s / 24, s}},
        {set[RightTop], {ox + w * s, top}, {s, s}},
        {set[RightEdge], {ox + w * s, oy - h * s}, {s, h * s / 16}},
        {set[RightBottom], {ox + w * s, oy}, {s, s}},
    };
    ComicLayout::drawPieces(renderer, pieces, transform, DrawLayer::BubbleFrames, alpha);
    ComicLayout::drawLines(renderer, lines, transform, {ox, oy - h * s}, s, DrawLayer::BubbleText, alpha);
}
