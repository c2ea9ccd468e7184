#include "game/render/Renderer.h"

#include "game/shell/Globals.h"
#include "game/world/Box.h"

namespace {

constexpr Layer OverlayLayer = 35;

void bar(Affine2 const& view, Slice const* s, Vector2 at, Vector2 scale, uint8_t anchor) {
    Sprite sprite;
    sprite.transform = view.translated(at).scaled(scale.x, scale.y);
    sprite.slice = s;
    sprite.layer = OverlayLayer;
    sprite.anchor = anchor;
    engine.sprites.draw(sprite);
}

}

void Renderer::renderCrosshairs(Affine2 const& view, Vector2 p, float gap) const {
    Slice const* square = whiteSquare;
    if (!square)
        return;
    bar(view, square, {p.x, p.y - gap}, {0.2f, 1}, Bottom | CenterX);
    bar(view, square, {p.x, p.y + gap}, {0.2f, 1}, Top | CenterX);
    bar(view, square, {p.x - gap, p.y}, {1, 0.2f}, Right | CenterY);
    bar(view, square, {p.x + gap, p.y}, {1, 0.2f}, Left | CenterY);
}

void Renderer::drawDebugBox(Affine2 const& view, Vector2 p, Box const& b, uint32_t color) const {
    Slice const* s = whiteSquare;
    if (!s || s->sourceWidth == 0 || s->sourceHeight == 0)
        return;
    Sprite sprite;
    sprite.transform =
        view.translated(p + Vector2{b.x, b.y}).scaled(b.w / float(s->sourceWidth), b.h / float(s->sourceHeight));
    sprite.slice = s;
    sprite.color = color;
    sprite.layer = OverlayLayer;
    sprite.anchor = Left | Top;
    engine.sprites.draw(sprite);
}
