#pragma once

#include <cstdint>

#include "Common/Vector2.h"
#include "game/world/BloodColor.h"
#include "game/world/Material.h"

enum class FXKind : uint8_t {
    BulletMark = 0,
    BulletSpray = 1,
    BulletChip = 2,
    Blast = 3,
    Smoke = 4,
    ExplosionSmoke = 5,
    WhiteSmoke = 6,
    WaterRing = 7,
    Dust = 8,
    BloodSpray = 9,
    BloodSplatter = 10,
    Bubble = 12,
    Flash = 13,
};

// Which explosion picture a Blast record shows.
enum class ExplosionSprite : uint8_t {
    Boom = 0,
    Crash = 1,
    Bang = 2,
    Destroy = 3,
    Splat = 4,
};

enum class BulletType : uint8_t {
    Bullet = 0,
    Laser = 1,
};

// One short-lived visual effect. Its whole life is fixed by its kind and its
// start time; the drawing reads it and never changes it.
struct FX {
    FXKind kind = FXKind::BulletMark;
    // Game time at which the effect begins; may lie in the future.
    double start = 0;
    // For ExplosionSmoke and BulletChip the fractional parts carry per-piece variation.
    Vector2 position;
    Vector2 direction;
    Material material = Material::None;
    BloodColor bloodColor = BloodColor::None;
    ExplosionSprite sprite = ExplosionSprite::Boom;

    // Seconds a record of the kind lives.
    static double duration(FXKind kind);
};
