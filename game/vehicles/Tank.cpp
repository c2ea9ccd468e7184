/*
 * Adds a turret and rockets to the vehicle: each think lets the vehicle act first and then fires
 * if the trigger is held and the interval has passed. Aim point and trigger are only stored by the
 * setters, so shots and turret angle follow at the next think and render.
 */
#include "game/vehicles/Tank.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/Sounds.h"
#include "game/strikes/Rocket.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/world/Game.h"

#include <cmath>

Tank::Tank(Game& game, LevelData::Object const& object)
    : Vehicle(game, object, TankParameters, &Animations::tank, ExplosionTypeTank(), true),
      aimPoint(object.position) {
    engineStartSounds = Sounds::TankEngineStart();
    engineLoopSounds = Sounds::TankEngineLoop();
    engineStopSounds = Sounds::TankEngineStop();
}

float Tank::think() {
    float result = Vehicle::think();
    float t = game.timer.time;
    if (energy.isAlive() && shooting && t > lastShotTime + ShotInterval) {
        shoot();
        lastShotTime = t;
    }
    return result;
}

void Tank::shoot() {
    Vector2 p = body.getPosition();
    // Without a distance there is no direction to fire in; the caller still starts a new interval.
    if (aimPoint == p)
        return;
    Vector2 origin = SafeFiringOrigin::getFireOrigin(p, aimPoint, 50);
    Vector2 target = scatterTarget(aimPoint, 15);
    auto rocket = std::make_unique<Rocket>(game, origin, target);
    rocket->place();
    game.addActor(std::move(rocket));
    int puffs = int(Random::xorshift128() % 3) + 1;
    Vector2 d = target - origin;
    float l = std::sqrt(d.lengthSquared());
    // The smoke appears 30 units from the muzzle along the scattered line of fire.
    Vector2 at = l > 0 ? origin + d * (30 / l) : origin;
    for (int i = 0; i < puffs; ++i)
        game.fx->smoke(game.timer.time, at);
}

void Tank::render() {
    Vehicle::render();
    Vector2 p = body.getPosition();
    if (!(aimPoint == p)) {
        Vector2 d = aimPoint - p;
        // Zero points up the screen and angles grow clockwise: aiming right gives half pi.
        turretAngle = std::atan2(d.x, -d.y);
    }
    renderer.drawAnimatedSprite(game.view, p, Animations::tankTurret, turretAngle, 0, DrawLayer::Turrets, getOpacity());
}
