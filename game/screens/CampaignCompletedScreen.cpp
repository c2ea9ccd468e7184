/*
 * Draws one picture over the page backdrop; until load has run, only the backdrop appears.
 */
#include "game/screens/CampaignCompletedScreen.h"

#include "Common/SpriteRenderer.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/screens/PageBackdrop.h"

void CampaignCompletedScreen::load() { picture = &Slices::legacy::results_end_frame_0; }

void CampaignCompletedScreen::render(SpriteRenderer& sprites, Vector2 screenSize) const {
    drawPageBackdrop(sprites, screenSize);
    if (!picture)
        return;
    Sprite sprite;
    // The anchor centres the picture on this point, which on a screen 520 high lies at 200, above
    // the middle.
    sprite.transform = Affine2().translated(screenSize.x / 2, screenSize.y / 2.6f);
    sprite.slice = picture;
    sprite.layer = DrawLayer::PageContent;
    sprite.anchor = CenterX | CenterY;
    sprites.draw(sprite);
}
