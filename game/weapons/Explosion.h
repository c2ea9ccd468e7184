#pragma once

#include "Common/Vector2.h"
#include "game/weapons/ExplosionType.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// One blast: picture, smoke, sound and debris at once, its damage once after a
// short random delay, gone when its type's duration is over. It holds no
// pointer to any other actor.
class Explosion : public Actor {
public:
    Explosion(Game& game, Vector2 centre, ExplosionType type);

    // Sets off a placed blast of `type` at `centre` and leaves no mark.
    static void setOff(Game& game, Vector2 centre, ExplosionType type);
    // Sets off a placed blast of `type` at `centre` and leaves its scorch
    // mark at the given scale and opacity (none over water).
    static void blast(Game& game, Vector2 centre, ExplosionType type, float markScale, float markOpacity);

    void place();
    // The type's full damage to every actor whose body meets the circle: no
    // fall-off with distance, no line of sight.
    void inflictDamage();

    float think() override;
    ActorKind kind() const override { return ActorKind::Explosion; }
    Body* getBody() override { return &body; }

private:
    Game& game;
    Body body;
    ExplosionType type;
    float birth = 0;
    float damageDelay = 0;
    bool damaged = false;
};
