#include "game/screens/PageBackdrop.h"

#include "Common/SpriteRenderer.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"

void drawPageBackdrop(SpriteRenderer& sprites, Vector2 screenSize) {
    Sprite sprite;
    // A 16-unit square scaled by a tenth of the screen covers it with room to spare.
    sprite.transform = Affine2().translated(screenSize * 0.5f).scaled(screenSize.x / 10, screenSize.y / 10);
    sprite.slice = &Slices::ui::white16;
    sprite.color = 0xff000000;
    sprite.layer = DrawLayer::Page;
    sprite.anchor = CenterX | CenterY;
    sprites.draw(sprite);
}
