#pragma once

// The robot's close-range attack: a ring that grows over the robot, hurts
// everything within 140 units once (the robot too), flashes the screen and,
// over deep water, leaves bubbles when it ends.

#include "Common/Vector2.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

class SonicBoom : public Actor {
public:
    SonicBoom(Game& game, Vector2 centre);

    void place();
    void inflictDamage();

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Explosion; }
    Body* getBody() override { return &body; }

    float getDamageDelay() const { return damageDelay; }
    float getDuration() const { return duration; }

    static constexpr float Radius = 140.0f;
    static constexpr float Damage = 0.6f;

private:
    Game& game;
    Body body;
    float birth;
    float duration;
    float damageDelay;
    float growTime;
    float fadeTime;
    bool damaged = false;
};
