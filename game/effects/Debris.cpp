/*
 * Moves and draws pieces that fly out from a point. The constructor draws a direction, think works
 * out the ground position from the age, and render adds the arc, shadow and fade. The body stays
 * at the start point, because each position is computed afresh from it.
 */
#include "game/effects/Debris.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

Debris::Debris(Game& game, Vector2 start, DebrisType type)
    : game(game),
      body(this, BodyMaterial::None),
      type(type),
      position(start) {
    body.setPosition(start);
    float u1 = randomFraction();
    float u2 = randomFraction();
    // The direction is not normalised, so the ground speed is type.speed times its length and
    // differs from piece to piece.
    direction = Vector2(u1 - 0.5f, u2 - 0.5f);
    fadeTime = 0.1f + 0.2f * randomFraction();
    // Drawn whether or not frames are loaded, so headless and drawn runs stay in step.
    frameDraw = Random::xorshift128();
    birth = game.timer.time;
}

float Debris::think() {
    float age = game.timer.time - birth;
    if (age > type.lifetime) {
        game.removeActor(this);
        return -1;
    }
    // Capping the time at flightTime stops the piece where it lands. Speed 300, flight 0.8 and
    // direction (0.5, 0) end 120 units to the right.
    float s = std::min(type.flightTime, age);
    position = body.getPosition() + direction * (type.speed * s);
    // The water is looked up once, since the position no longer changes after the flight.
    if (age > type.flightTime && !landed) {
        landedWater = int(WaterCheck::at(game.map, position));
        landed = true;
    }
    return 0;
}

void Debris::render() {
    float age = game.timer.time - birth;
    float rest = type.lifetime - age;
    float alpha = rest >= fadeTime ? 1.0f : rest <= 0 ? 0.0f : rest / fadeTime;
    Layer layer = DrawLayer::FlyingDebris;
    bool inWater = false;
    if (age > type.flightTime) {
        if (landedWater != 0) {
            alpha *= 0.25f;
            layer = DrawLayer::SunkDebris;
            inWater = true;
        } else {
            layer = type.landingLayer;
        }
    }
    if (!inWater)
        renderer.drawShadowBlob(game.view, position, renderer.shadowBlobs[12], alpha, 1.0f, DrawLayer::Shadows);
    // The sine is 0 at both ends of the flight and 1 halfway. Height 20 with divisor 0.5 peaks 40
    // units up, and the scale grows by 2 there. flightTime must not be 0.
    float a = std::sin(float(M_PI) * std::min(type.flightTime, age) / type.flightTime) / type.arcDivisor;
    renderer.drawDebris(game.view, Vector2(position.x, position.y - type.height * a), type.kind,
                        frameOf(renderer.debrisFrameCount(type.kind)), type.scale + a, layer, alpha);
}

void spawnDebris(Game& game, DebrisBuilder builder, int count, Vector2 position) {
    for (int i = 0; i < count; ++i)
        game.addActor(std::make_unique<Debris>(game, position, builder()));
}
