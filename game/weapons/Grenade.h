#pragma once

#include "Common/Vector2.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

class Game;

// A thrown grenade: flies at most 140 units at 90 units per second, lands, then
// sinks if it landed in water or lies until its fuse runs out or an enemy or a
// sheep steps on it. It hits nothing in flight.
class Grenade : public Actor {
public:
    static constexpr float Speed = 90;
    static constexpr float MaxDistance = 140;
    static constexpr float Fuse = 140.0f / 90.0f + 1.0f;

    Grenade(Game& game, Vector2 from, Vector2 to);

    void place();
    void sink();
    void explode();

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Grenade; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }

    bool hasLanded() const { return landed; }
    bool hasSunk() const { return sunk; }

private:
    Game& game;
    Body body;
    MapBlockingCheck blockingCheck;
    Vector2 flight;
    float birth = 0;
    float landTime = 0;
    float fuseTime = 0;
    bool landed = false;
    bool sunk = false;
};
