/*
 * Flies a missile in a straight line and blows it up at the first blocking body. The direction is
 * fixed at construction, place starts the sounds and enters the body into the map, and each think
 * moves the body and then tests the new position. Rendering also carries the engine sound along.
 * explode undoes what place set up, ending the loop and taking the body out of the map.
 */
#include "game/strikes/Rocket.h"

#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"

#include <algorithm>
#include <cmath>

Rocket::Rocket(Game& game, Vector2 from, Vector2 to)
    : game(game),
      body(this, BodyMaterial::Missile, std::make_unique<MotionModelLinear>(from)),
      blockingCheck(&game.map),
      direction(to - from),
      angle(std::atan2(direction.x, -direction.y)),
      birth(game.timer.time) {
    body.addBox(20, 20);
    for (BodyMaterial m : {BodyMaterial::Barrel, BodyMaterial::Obstacle, BodyMaterial::Building, BodyMaterial::Creature,
                           BodyMaterial::Robot, BodyMaterial::LaserTurret, BodyMaterial::Border, BodyMaterial::Mine,
                           BodyMaterial::Saucer, BodyMaterial::Vehicle}) {
        blockingCheck.addBlockingMaterial(m);
    }
}

void Rocket::place() {
    const Vector2 p = body.getPosition();
    PlaySound(Sounds::RocketStart(), p, 1.0f);
    engineSound = StartSound(Sounds::RocketLoop(), true, p, 1.0f);
    game.map.add(&body);
}

void Rocket::explode() {
    if (exploded) {
        return;
    }
    // Set before the blast, so that a further call to explode returns at once and the blast and
    // removal happen only once.
    exploded = true;
    engineSound.stop();
    const Vector2 p = body.getPosition();
    Explosion::blast(game, p, ExplosionTypeGrenade(), 1.0f, 1.0f);
    game.map.remove(&body);
    game.removeActor(this);
}

float Rocket::think() {
    if (exploded) {
        return 0;
    }
    // The factor stays at 0.2 for the first 0.05 s, is 0.4 after 0.1 s, which makes 208 units per
    // second, and reaches 1 after 0.25 s.
    float const f = std::max(std::min((game.timer.time - birth) * 4.0f, 1.0f), 0.2f);
    float const length = std::sqrt(direction.lengthSquared());
    // Equal start and target points give a zero direction; it is kept as it is to avoid dividing
    // by zero, and the rocket stays in place.
    const Vector2 unit = length > 0 ? direction / length : direction;
    const Vector2 p = body.getPosition() + unit * (game.timer.stepLength() * f * TopSpeed);
    body.setPosition(p);
    if (blockingCheck.isRadiusBlocked(p, FuseRadius)) {
        explode();
    }
    return 0;
}

void Rocket::render() {
    const Vector2 p = body.getPosition();
    MoveSound(engineSound, p, 1.0f);
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[7], 0.6f, 1.0f, DrawLayer::Shadows);
    renderer.drawAnimatedSprite(game.view, p, Animations::rocket, angle, 0.0f, DrawLayer::Actors, 1.0f);
}
