#pragma once

#include "Common/Vector2.h"
#include "game/effects/DebrisType.h"
#include "game/effects/FX.h"
#include "game/sound/SoundSet.h"

#include <cstdint>

class Game;

// How hard and how wide a blast hits, how long it lasts, what debris flies and
// which sound and picture go with it. Each preset below draws its random parts
// in the order duration, debris count, sprite.
struct ExplosionType {
    using Builder = DebrisType (*)(Game& game, Vector2 centre);

    float damage = 0;
    float radius = 0;
    float duration = 0;
    uint32_t debrisCount = 0;
    Builder debrisBuilder = nullptr;
    SoundSet sounds;
    ExplosionSprite sprite = ExplosionSprite::Boom;
};

ExplosionType ExplosionTypeGrenade();
ExplosionType ExplosionTypeBuilding();
ExplosionType ExplosionTypeRobot();
ExplosionType ExplosionTypeCar();
ExplosionType ExplosionTypeTank();
ExplosionType ExplosionTypeSaucer(bool golden);
ExplosionType ExplosionTypeLaserTurret();
ExplosionType ExplosionTypeFurBall();
