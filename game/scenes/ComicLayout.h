#pragma once

// What comic captions and speech bubbles share: their text split at '|',
// measured with the renderer's comic font at size 12, and queued as frame
// pieces on the renderer's sprite batcher and as text lines on its font.
// Nothing is cached; every draw measures its lines again.

#include "Common/Affine2.h"
#include "Common/Slice.h"
#include "Common/SpriteRenderer.h"
#include "Common/Vector2.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Renderer;

namespace ComicLayout {

// The comic font size every width and the line step are measured at.
constexpr float TextSize = 12;

// One line per '|'-separated part: "A|" gives "A" and "", an empty text one empty line.
std::vector<std::string> splitAtBreaks(std::string_view text);

// The comic font's line height at TextSize, times 1.2.
float lineStep(Renderer const& renderer);
float textWidth(Renderer const& renderer, std::string_view text);
// The widest line's width at TextSize; 0 for no lines.
float widestLine(Renderer const& renderer, std::vector<std::string> const& lines);

// trunc(255 x alpha) in the top byte, alpha clamped to [0, 1].
uint32_t alphaBits(float alpha);

struct Piece {
    // Empty when the renderer has no such slice: the piece is skipped.
    Slice const* slice;
    // The piece's top-left corner.
    Vector2 at;
    Vector2 factors;
};

// White frame pieces, anchored top-left, through the transform.
void drawPieces(Renderer const& renderer, std::span<Piece const> pieces, Affine2 const& transform, Layer layer,
                float alpha);
// Black text with its top-left point at topLeft through the transform, at TextSize x scale.
void drawLine(Renderer const& renderer, std::string_view text, Affine2 const& transform, Vector2 topLeft, float scale,
              Layer layer, float alpha);
// Black lines, the first with its top-left point at topLeft, each lineStep x scale below the last.
void drawLines(Renderer const& renderer, std::vector<std::string> const& lines, Affine2 const& transform,
               Vector2 topLeft, float scale, Layer layer, float alpha);

}
