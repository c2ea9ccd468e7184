/*
 * Builds the world-to-screen transform and inverts the same one for screen points; at zoom 1 the
 * centring term is zero.
 */
#include "game/render/Canvas.h"

Affine2 Canvas::toScreen(Vector2 screenSize) const {
    Affine2 t;
    t.scale(scale.x);
    t.scale(zoom);
    t.translate(offset + (screenSize * zoom - screenSize) * Vector2{-0.5f, -0.5f});
    t.translate(pan);
    return t;
}

Vector2 Canvas::fromScreen(Vector2 screenSize, Vector2 point) const {
    Affine2 t = toScreen(screenSize);
    t.inv();
    return t.apply(point);
}
