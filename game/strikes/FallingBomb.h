#pragma once

// A bomb dropped by an air strike on one of its marks: it lies unseen for
// 3 s of game time, then goes off with a grenade-sized blast.

#include "Common/Vector2.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

class FallingBomb : public Actor {
public:
    FallingBomb(Game& game, Vector2 position);

    float think() override;
    ActorKind kind() const override { return ActorKind::Projectile; }
    // Never placed in the map: the bomb is only a position until it explodes.
    Body* getBody() override { return &body; }

    static constexpr float FallTime = 3.0f;

private:
    Game& game;
    Body body;
    float birth;
};
