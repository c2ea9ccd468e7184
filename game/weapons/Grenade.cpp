/*
 * Moves a thrown grenade through flight, landing and rest, one step of think at a time. Times
 * fixed at the throw decide the stage: until landTime it only moves, the first step after that
 * tests for water, and from then on it waits for the fuse or a creature. Sinking and exploding
 * both take the body out of the map and the actor out of the game.
 */
#include "game/weapons/Grenade.h"

#include "game/effects/FXList.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

Grenade::Grenade(Game& game, Vector2 from, Vector2 to)
    : game(game),
      body(this, BodyMaterial::Missile),
      blockingCheck(&game.map),
      flight(to - from) {
    body.addBox(4, 4);
    body.setPosition(from);
    birth = game.timer.time;
    // The cap shortens the flight but keeps its direction: a target 45 units away gives 0.5 s, one
    // 280 away gives 140 / 90, about 1.56 s.
    landTime = birth + std::min(std::sqrt(flight.lengthSquared()), MaxDistance) / Speed;
    // Counted from the throw, so even the longest flight leaves 1 s on the ground.
    fuseTime = birth + Fuse;
}

void Grenade::place() { game.map.add(&body); }

void Grenade::sink() {
    sunk = true;
    game.fx->grenadeWaterSplash(game.timer.time, body.getPosition());
    game.map.remove(&body);
    game.removeActor(this);
}

void Grenade::explode() {
    Vector2 p = body.getPosition();
    Explosion::blast(game, p, ExplosionTypeGrenade(), 1.0f, 1.0f);
    game.map.remove(&body);
    game.removeActor(this);
}

float Grenade::think() {
    float now = game.timer.time;
    if (landTime - now > 0) {
        float length = std::sqrt(flight.lengthSquared());
        Vector2 direction = length > 0 ? flight / length : flight;
        // Clipped to the flight time left: with 0.01 s to go it moves 0.9 units.
        float step = std::min(game.timer.stepLength(), landTime - now);
        body.setPosition(body.getPosition() + direction * (step * Speed));
        return 0;
    }
    Vector2 p = body.getPosition();
    if (!landed) {
        landed = true;
        WaterClass w = WaterCheck::inRadius(game.map, p, 5);
        PlaySound(w == WaterClass::Dry ? Sounds::GrenadeHitGround() : Sounds::GrenadeHitWater(), p, 1.0f);
        // On a raft the grenade lies as on ground.
        if (w == WaterClass::Deep || w == WaterClass::Shallow) {
            sink();
            return 0;
        }
    }
    if (now > fuseTime) {
        explode();
        return 0;
    }
    for (Body* b : game.map.getAt(p)) {
        if (!b->owner)
            continue;
        switch (b->owner->kind()) {
        case ActorKind::Alien:
        case ActorKind::Brain:
        case ActorKind::FurBall:
        case ActorKind::Robot:
        case ActorKind::Sheep:
            explode();
            // The grenade has just gone off, so the search must not go on to a second explosion.
            return 0;
        default:
            break;
        }
    }
    return 0;
}

void Grenade::render() {
    if (sunk)
        return;
    float now = game.timer.time;
    float duration = landTime - birth;
    float distance = Speed * duration;
    float arc = 0;
    if (distance > 0) {
        // After landing s stays at duration, which keeps the arc at about 0; halfway through the
        // flight it is 1.
        float s = now < landTime ? now - birth : duration;
        arc = std::sin(float(M_PI) * s / duration);
    }
    renderer.drawGrenade(game.view, body.getPosition(), arc, distance * 0.5f, now - birth);
}
