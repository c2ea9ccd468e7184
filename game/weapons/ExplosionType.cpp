/*
 * Builds the presets that a blast is made from, each call giving a fresh value with its variable
 * parts drawn at random. Debris is stored as a function pointer, which the blast calls once per
 * piece, so a piece can depend on where the blast is. The statements run in the order of the
 * random draws, and moving one could change which part gets which number.
 */
#include "game/weapons/ExplosionType.h"

#include "Common/Random.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Game.h"
#include "game/world/WaterCheck.h"

namespace {

DebrisType grenadeDebris(Game& game, Vector2 centre) {
    // A blast on water throws up spray instead of clods.
    if (WaterCheck::inRadius(game.map, centre, 10) != WaterClass::Dry)
        return DebrisWater();
    // Tested first so that the tile map is asked for a material only at points inside it.
    Material ground = game.tilemap.inside(centre) ? game.tilemap.getMaterial(centre) : Material::None;
    return DebrisGroundClods(ground);
}
DebrisType buildingDebris(Game&, Vector2) { return DebrisBuilding(); }
DebrisType robotDebris(Game&, Vector2) { return DebrisRobot(); }
DebrisType carDebris(Game&, Vector2) { return DebrisCar(); }
DebrisType tankDebris(Game&, Vector2) { return DebrisTank(); }
DebrisType saucerDebris(Game&, Vector2) { return DebrisSaucer(false); }
DebrisType goldenSaucerDebris(Game&, Vector2) { return DebrisSaucer(true); }
DebrisType laserTurretDebris(Game&, Vector2) { return DebrisLaserTurret(); }
DebrisType furDebris(Game&, Vector2) { return DebrisFur(); }

// Gives 0 to n - 1, so 10 + nextMod(4) is 10 to 13; n must not be 0, as the remainder would be
// undefined.
uint32_t nextMod(uint32_t n) { return Random::xorshift128() % n; }

ExplosionSprite boomOrBang() { return nextMod(2) == 0 ? ExplosionSprite::Boom : ExplosionSprite::Bang; }

ExplosionSprite boomCrashOrDestroy() {
    static constexpr ExplosionSprite sprites[3] = {ExplosionSprite::Boom, ExplosionSprite::Crash,
                                                   ExplosionSprite::Destroy};
    // The bound equals the array's length, so each draw is a valid index; a change to one needs
    // the other.
    return sprites[nextMod(3)];
}

ExplosionSprite anyOfFour() {
    static constexpr ExplosionSprite sprites[4] = {ExplosionSprite::Boom, ExplosionSprite::Crash, ExplosionSprite::Bang,
                                                   ExplosionSprite::Destroy};
    return sprites[nextMod(4)];
}

// Cars, tanks and robots: long, smoky blasts with few big pieces.
ExplosionType wreck(float damage, uint32_t debrisBase, ExplosionType::Builder builder, SoundSet sounds) {
    ExplosionType t;
    t.damage = damage;
    t.radius = 100;
    // A fraction of 0.5 gives 3 s, against 1.65 s for a grenade.
    t.duration = 2.0f + 2 * randomFraction();
    // A base of 4 gives 4 or 5 pieces, the tank's base of 5 gives 5 or 6.
    t.debrisCount = debrisBase + nextMod(2);
    t.debrisBuilder = builder;
    t.sounds = sounds;
    t.sprite = anyOfFour();
    return t;
}

}

ExplosionType ExplosionTypeGrenade() {
    ExplosionType t;
    t.damage = 2.0f;
    t.radius = 100;
    t.duration = 1.4f + 0.5f * randomFraction();
    t.debrisCount = 10 + nextMod(4);
    t.debrisBuilder = grenadeDebris;
    t.sounds = Sounds::GrenadeExplode();
    t.sprite = boomOrBang();
    return t;
}

ExplosionType ExplosionTypeBuilding() {
    ExplosionType t;
    t.damage = 3.0f;
    t.radius = 130;
    t.duration = 1.4f + 0.5f * randomFraction();
    t.debrisCount = 10 + nextMod(4);
    t.debrisBuilder = buildingDebris;
    t.sounds = Sounds::StructureExplode();
    t.sprite = boomCrashOrDestroy();
    return t;
}

ExplosionType ExplosionTypeRobot() { return wreck(2.2f, 4, robotDebris, Sounds::RobotExplode()); }
ExplosionType ExplosionTypeCar() { return wreck(3.0f, 4, carDebris, Sounds::CarExplode()); }
ExplosionType ExplosionTypeTank() { return wreck(3.0f, 5, tankDebris, Sounds::CarExplode()); }

ExplosionType ExplosionTypeSaucer(bool golden) {
    ExplosionType t;
    // The golden saucer's blast still looks for bodies in reach but passes them zero damage.
    t.damage = golden ? 0.0f : 3.0f;
    t.radius = 150;
    t.duration = 2.0f + 2 * randomFraction();
    // The golden count is fixed at 20 and makes no draw, since only the chosen branch is
    // evaluated.
    t.debrisCount = golden ? 20 : 10 + nextMod(4);
    t.debrisBuilder = golden ? goldenSaucerDebris : saucerDebris;
    t.sounds = Sounds::SaucerExplode();
    t.sprite = boomOrBang();
    return t;
}

ExplosionType ExplosionTypeLaserTurret() {
    ExplosionType t;
    t.damage = 2.0f;
    t.radius = 90;
    t.duration = 1.4f + randomFraction() / 3;
    t.debrisCount = 6 + nextMod(2);
    t.debrisBuilder = laserTurretDebris;
    t.sounds = Sounds::StructureExplode();
    t.sprite = boomCrashOrDestroy();
    return t;
}

ExplosionType ExplosionTypeFurBall() {
    ExplosionType t;
    t.damage = 0;
    t.radius = 10;
    t.duration = 1.4f + 0.5f * randomFraction();
    t.debrisCount = 10 + nextMod(4);
    t.debrisBuilder = furDebris;
    t.sounds = Sounds::FurBallPop();
    // Fixed, so this preset draws no number for its sprite.
    t.sprite = ExplosionSprite::Splat;
    return t;
}
