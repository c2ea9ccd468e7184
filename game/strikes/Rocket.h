#pragma once

// The tank's rocket: it speeds up from a fifth of its top speed to 520 units
// per second within a quarter of a second and flies straight on until a
// blocking body comes within 10 units, then explodes like a grenade. It has
// no range limit; at the latest the level's border stops it. Soldiers, rafts,
// water and other missiles do not stop it.

#include "Common/Vector2.h"
#include "game/sound/SoundHandle.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

class Game;

class Rocket : public Actor {
public:
    Rocket(Game& game, Vector2 from, Vector2 to);

    // Start sound, engine loop and body; the tank calls it before addActor.
    void place();
    void explode();

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Projectile; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }

    float getAngle() const { return angle; }

    static constexpr float TopSpeed = 520.0f;
    static constexpr float FuseRadius = 10.0f;

private:
    SoundHandle engineSound;
    Game& game;
    Body body;
    MapBlockingCheck blockingCheck;
    Vector2 direction;
    float angle;
    float birth;
    bool exploded = false;
};
