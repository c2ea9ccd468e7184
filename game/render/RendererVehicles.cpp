/*
 * Draws a teleport with its frame held between 0 and 12, or the last loaded one if there are
 * fewer.
 */
#include "game/render/Renderer.h"

#include "game/render/DrawLayer.h"
#include <algorithm>

void Renderer::drawTeleport(Affine2 const& view, Vector2 p, int frame, float scale) const {
    if (teleportFrames.empty())
        return;
    int last = std::min(12, int(teleportFrames.size()) - 1);
    drawStaticSprite(view, p, teleportFrames[size_t(std::clamp(frame, 0, last))], DrawLayer::TeleportsAndCheckpoints,
                     scale, 1.0f, {});
}
