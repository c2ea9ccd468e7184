/*
 * Paints ground pictures of two kinds, told apart by lifetime: zero means a permanent decal,
 * anything else a scorch mark that think() removes when its time is up and alpha() fades out just
 * before.
 */
#include "game/props/Decal.h"

#include "Common/Random.h"
#include "game/data/VariantTable.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"

#include <algorithm>

Decal::Decal(Game& game, LevelData::Object const& object)
    : game(game),
      position(object.position),
      variant(object.variant),
      layer(DrawLayer::Decals),
      opacity(object.getFloat(LevelData::PropertyKey::Opacity, 1.0f)) {}

Decal::Decal(Game& game, Vector2 position, float scale, float opacity)
    : game(game),
      position(position),
      layer(DrawLayer::Scorches),
      opacity(opacity),
      scale(scale),
      lifetime(600) {
    // Relies on the three smudge variants having consecutive values.
    variant = Variant(Variants::ExplosionSmudge1 + Random::xorshift128() % 3);
    birthTime = game.timer.time;
    fadeTime = 0.5f + 0.5f * randomFraction();
}

float Decal::think() {
    if (lifetime == 0)
        return -1;
    float remaining = lifetime - (game.timer.time - birthTime);
    if (remaining <= 0) {
        game.removeActor(this);
        return -1;
    }
    return remaining;
}

float Decal::alpha() const {
    if (lifetime == 0)
        return opacity;
    float remaining = lifetime - (game.timer.time - birthTime);
    // With opacity 0.4, fadeTime 0.8 and 0.2 left, this gives 0.4 * 0.25 = 0.1; max() keeps a late
    // draw from going negative.
    return remaining < fadeTime ? opacity * std::max(0.0f, remaining / fadeTime) : opacity;
}

void Decal::render() { renderer.drawVariantSprite(game.view, position, variant, layer, scale, alpha()); }
