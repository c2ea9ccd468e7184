/*
 * Picks the decal for a blood colour and runs a stain's life from its birth time. The constructor
 * draws lifetime and fade time once. After that think waits out the lifetime and removes the
 * actor, while render works out scale and opacity from the age alone, so drawing changes no state.
 */
#include "game/effects/BloodStain.h"

#include "Common/Random.h"
#include "game/data/VariantTable.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"

#include <algorithm>

Variant bloodStainVariant(BloodColor c, bool large) {
    switch (c) {
    case BloodColor::Red:
        return large ? Variants::RedStain3 : Variants::RedStain1;
    case BloodColor::Green:
        return large ? Variants::GreenStain3 : Variants::GreenStain1;
    case BloodColor::Pink:
        return large ? Variants::PinkStain3 : Variants::PinkStain1;
    default:
        return 0;
    }
}

BloodStain::BloodStain(Game& game, Vector2 position, Variant variant)
    : game(game),
      body(this, BodyMaterial::None),
      variant(variant) {
    body.setPosition(position);
    birth = game.timer.time;
    lifetime = 20 + 5 * randomFraction();
    fadeTime = 2 + 2 * randomFraction();
}

float BloodStain::think() {
    float rest = lifetime - (game.timer.time - birth);
    if (rest > 0)
        return rest;
    game.removeActor(this);
    return -1;
}

// The fade takes the last fadeTime seconds of the lifetime: with lifetime 22.5 and fadeTime 3, age
// 21 leaves 1.5, so opacity is 0.5.
float BloodStain::alphaAt(float age) const {
    float rest = lifetime - age;
    return fadeTime > rest ? std::max(rest / fadeTime, 0.0f) : 1.0f;
}

float BloodStain::scaleAt(float age) { return std::min(0.075f, age) / 0.075f; }

void BloodStain::render() {
    float age = game.timer.time - birth;
    renderer.drawVariantSprite(game.view, body.getPosition(), variant, DrawLayer::BloodStains, scaleAt(age),
                               alphaAt(age));
}
