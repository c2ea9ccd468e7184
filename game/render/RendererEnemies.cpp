/*
 * Draws single enemy sprites and the plane shadow at a world point. The methods move the view to
 * that point, pick a slice from the renderer's own tables by flag, frame or angle, and hand it
 * over with a draw layer.
 */
#include "game/render/Renderer.h"

#include "Common/SpriteRenderer.h"
#include "game/render/DrawLayer.h"
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <cstddef>

void Renderer::drawSonicBoom(Affine2 const& view, Vector2 p, float scale, float alpha) const {
    queue(view.translated(p).scaled(1.8f * scale, 1.4f * scale), sonicBoom, white(alpha), DrawLayer::SonicBooms,
          TopLeft);
}

void Renderer::drawSaucer(Affine2 const& view, Vector2 p, bool golden, bool wrecked) const {
    // Golden counts 2 and wrecked 1, so an intact plain saucer takes entry 0 and a golden wreck
    // entry 3.
    drawStaticSprite(view, p, saucers[2 * std::size_t(golden) + std::size_t(wrecked)], DrawLayer::Actors, 1.0f, 1.0f,
                     {});
}

void Renderer::drawFurBallTuft(Affine2 const& view, Vector2 p, int frame, float scale, int layerOffset) const {
    if (furBallFrames.empty()) {
        return;
    }
    // Frames past 3 hold the last picture: with two loaded, frame 5 shows entry 1. The empty check
    // keeps last from being -1, which std::clamp doesn't allow.
    int const last = std::min(3, int(furBallFrames.size()) - 1);
    Slice const* slice = furBallFrames[std::size_t(std::clamp(frame, 0, last))];
    queue(view.translated(p).scaled(scale), slice, white(1.0f), Layer(DrawLayer::Actors + layerOffset), Centred);
}

void Renderer::drawBrain(Affine2 const& view, Vector2 p, float angle, float scale) const {
    queue(view.translated(p).scaled(scale), brainFrames[directionIndex16(angle)], white(1.0f), DrawLayer::Actors,
          Centred);
}

void Renderer::drawPlaneShadow(Affine2 const& view, Vector2 p, float scale) const {
    drawShadowBlob(view, p, shadowBlobs[8], 1.0f, scale, DrawLayer::SkyShadows);
}
