/*
 * Draws clouds with their shadows, the rainbow, and rain or snow. Rain and snow keep no particles:
 * each position is worked out anew from the particle's index, the game time and the camera, so the
 * same inputs give the same picture.
 */
#include "game/render/Renderer.h"

#include "Common/Screen.h"
#include "Common/SpriteRenderer.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/weather/Cloud.h"
#include "game/world/Game.h"

#include <cmath>

void Renderer::drawCloud(Affine2 const& view, Vector2 p, Variant v, float altitude, float alpha) const {
    Slice const* cloud = Cloud::cloudSlice(v, false);
    Slice const* shadow = Cloud::cloudSlice(v, true);
    if (!cloud || !shadow)
        return;
    // The higher the cloud, the further its shadow lies to the lower left.
    queue(view.translated(p + Vector2(-250 * altitude, 400 * altitude)).scaled(13), shadow, white(0.5f * alpha),
          DrawLayer::SkyShadows, Centred);
    queue(view.translated(p).scaled(5), cloud, white(alpha), DrawLayer::Clouds, Centred);
}

void Renderer::drawRainbow(Affine2 const& view, Vector2 p, float height) const {
    if (!rainbow || rainbow->sourceHeight == 0)
        return;
    // The scale makes the rainbow the requested height: 300 units from a source 150 high gives 2.
    drawStaticSprite(view, p, rainbow, DrawLayer::Weather, height / float(rainbow->sourceHeight), 1.0f, {});
}

void Renderer::drawWeather(Game const& g, bool rain, int count) const {
    if (count < 1)
        return;
    Slice const* slice = rain ? &Slices::legacy::raindrop_frame_0 : &Slices::legacy::snowflake_frame_0;
    float const t = g.timer.time;
    Vector2 const design = screen->designSize;
    // Shrinks as the camera moves right or down, so the particles slide the opposite way on
    // screen, as the world does.
    Vector2 const o = g.map.levelSize - g.cameraPosition;
    float const a = 14 * t + o.y;
    float const b = 2.6f * t;
    float const c = 750 * t + o.y;
    for (int i = 0; i < count; ++i) {
        float const fi = float(i);
        // A fixed value from -1 to 1 for each index, which scatters the particles in height. The
        // 2345 added below keeps its share of the sum from going negative, as fmod keeps the sign
        // of its input.
        float const s2 = std::sin(fi * fi / 10);
        if (rain) {
            // Rain falls 750 units a second and drifts left by a fifth of its fall.
            float const y = std::fmod(s2 * 2345 + c + 2345, design.y);
            float const x = std::fmod(fi * 40 + o.x - y / 5, design.x);
            queue(Affine2().translated(x, y).scaled(0.4f), slice, white(1), DrawLayer::Weather, TopLeft);
        } else {
            unsigned const k = (37u * unsigned(i)) % 23;
            unsigned const m = (123u * unsigned(i)) % 10;
            float const y = std::fmod(s2 * 2345 + a + 2345, design.y);
            float const x = std::fmod(fi * 40 + o.x + 10 * std::sin(float(m) + t), design.x);
            // The factor lies between 0 and 1, so a flake turns at up to 2.6 radians a second; odd
            // flakes turn the other way.
            float rotation = (0.5f * std::sin(float(k)) + 0.5f) * b;
            if (i % 2)
                rotation = -rotation;
            queue(Affine2().translated(x, y).scaled((0.2f * s2 + 1) * 0.45f).rotatedRad(rotation), slice, 0x7fffffffu,
                  DrawLayer::Weather, Centred);
        }
    }
}
