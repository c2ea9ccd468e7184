/*
 * Shows a mark that stays at full opacity, fades in its last moments and is then removed. The
 * constructor fixes lifetime, fade time and frame draw; think returns the time still left, and
 * render derives the opacity from the age.
 */
#include "game/effects/BulletHole.h"

#include "Common/Random.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"

#include <algorithm>

BulletHole::BulletHole(Game& game, BulletHoleType type, Vector2 position)
    : game(game),
      body(this, BodyMaterial::None),
      type(type) {
    body.setPosition(position);
    birth = game.timer.time;
    lifetime = 6 + 4 * randomFraction();
    fadeTime = 0.5f + 0.5f * randomFraction();
    // The frame is chosen by the drawing from this draw, so headless and drawn runs stay in step.
    frameDraw = Random::xorshift128();
}

float BulletHole::think() {
    float rest = lifetime - (game.timer.time - birth);
    if (rest > 0)
        return rest;
    game.removeActor(this);
    return -1;
}

// With lifetime 8 and fadeTime 0.75, age 7.7 leaves 0.3, so opacity is 0.4.
float BulletHole::alphaAt(float age) const {
    float rest = lifetime - age;
    return fadeTime > rest ? std::max(rest / fadeTime, 0.0f) : 1.0f;
}

void BulletHole::render() {
    float age = game.timer.time - birth;
    renderer.drawBulletHole(game.view, body.getPosition(), uint8_t(type),
                            frameOf(renderer.bulletHoleFrames(uint8_t(type))), alphaAt(age));
}
