/*
 * Plays out a timed shock ring whose damage, growth, fading and end are all measured from its
 * birth. The constructor draws the timings and starts the sound and flash, place enters the body
 * into the map, and think deals the damage once and later removes the ring. Rendering derives size
 * and opacity from the age alone.
 */
#include "game/strikes/SonicBoom.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/WaterCheck.h"

#include <algorithm>

SonicBoom::SonicBoom(Game& game, Vector2 centre)
    : game(game),
      body(this, BodyMaterial::None, std::make_unique<MotionModelLinear>(centre)),
      birth(game.timer.time) {
    body.addBox(2 * Radius, 2 * Radius);
    // A fraction from 0 to 1 gives a life of 1.4 to 1.9 s and a damage delay of 0.2 to 0.325 s, so
    // the damage falls due well before the end.
    duration = 1.4f + 0.5f * randomFraction();
    damageDelay = 0.2f + 0.125f * randomFraction();
    growTime = 0.1f + 0.15f * randomFraction();
    fadeTime = 0.1f + 0.2f * randomFraction();
    PlaySound(Sounds::SonicBoom(), centre, 1.0f);
    game.fx->flash(birth);
}

void SonicBoom::place() { game.map.add(&body); }

void SonicBoom::inflictDamage() {
    for (Body* b : game.map.getInRadius(body.getPosition(), Radius)) {
        // A body without an owner has no energy to ask for.
        if (!b->owner) {
            continue;
        }
        if (Energy* energy = b->owner->getEnergy()) {
            energy->damage(Damage);
        }
    }
}

float SonicBoom::think() {
    float const now = game.timer.time;
    float const age = now - birth;
    // Tested before the end of life, so even a step that jumps past the whole duration still deals
    // the damage.
    if (!damaged && age > damageDelay) {
        inflictDamage();
        damaged = true;
    }
    if (age > duration) {
        const Vector2 centre = body.getPosition();
        if (WaterCheck::inRadius(game.map, centre, 30) == WaterClass::Deep) {
            game.fx->bubbles(now, centre, 30);
        }
        game.map.remove(&body);
        game.removeActor(this);
    }
    return 0;
}

void SonicBoom::render() {
    float const age = game.timer.time - birth;
    if (age > duration) {
        return;
    }
    float const rest = duration - age;
    float const scale = growTime > 0 ? std::min(age / growTime, 1.0f) : 1.0f;
    // Full opacity until the remaining time drops below fadeTime: with 0.05 s left of a 0.2 s
    // fade, alpha is 0.25.
    float const alpha = fadeTime > rest ? std::max(rest / fadeTime, 0.0f) : 1.0f;
    renderer.drawSonicBoom(game.view, body.getPosition(), scale, alpha);
}
