/*
 * Draws crosshairs and box overlays by stretching the plain white square, and draws nothing while
 * that picture is missing.
 */
#include "game/render/Renderer.h"

#include "game/render/DrawLayer.h"
#include "game/world/Box.h"

void Renderer::renderCrosshairs(Affine2 const& view, Vector2 p, float gap) const {
    Slice const* square = whiteSquare;
    if (!square)
        return;
    auto bar = [&](Vector2 at, Vector2 scale, uint8_t anchor) {
        queue(view.translated(at).scaled(scale.x, scale.y), square, 0xffffffff, DrawLayer::DebugOverlays, anchor);
    };
    // Each bar is anchored by the edge facing p, so it grows outward and the gap stays exact
    // whatever the square's size.
    bar({p.x, p.y - gap}, {0.2f, 1}, Bottom | CenterX);
    bar({p.x, p.y + gap}, {0.2f, 1}, Top | CenterX);
    bar({p.x - gap, p.y}, {1, 0.2f}, Right | CenterY);
    bar({p.x + gap, p.y}, {1, 0.2f}, Left | CenterY);
}

void Renderer::drawDebugBox(Affine2 const& view, Vector2 p, Box const& b, uint32_t color) const {
    Slice const* s = whiteSquare;
    // Zero sizes are refused because the scale divides by them: a box 32 wide over a square 8 wide
    // needs a scale of 4.
    if (!s || s->sourceWidth == 0 || s->sourceHeight == 0)
        return;
    queue(view.translated(p + Vector2{b.x, b.y}).scaled(b.w / float(s->sourceWidth), b.h / float(s->sourceHeight)), s,
          color, DrawLayer::DebugOverlays, Left | Top);
}
