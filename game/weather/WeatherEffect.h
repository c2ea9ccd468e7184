#pragma once

#include <cstdint>

#include "game/world/Actor.h"

class Game;

// Rain or snow falling over the whole screen; the particles follow from the
// game time alone, so the actor holds no particle state.
class WeatherEffect : public Actor {
public:
    enum Type : uint32_t { Rain = 0, Snow = 1 };

    WeatherEffect(Game& game, Type type) : game(game), type(type) {}

    float think() override { return -1; }
    void render() override;
    ActorKind kind() const override { return ActorKind::WeatherEffect; }

    Type getType() const { return type; }
    uint32_t getParticleCount() const { return particleCount; }

private:
    Game& game;
    Type type;
    uint32_t particleCount = 40;
};
