#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

#include <cstdint>

class Game;

// A picture painted on the ground: a level decal, or an explosion's scorch
// mark that fades away after ten minutes. No body.
class Decal : public Actor {
public:
    Decal(Game& game, LevelData::Object const& object);
    // A scorch mark.
    Decal(Game& game, Vector2 position, float scale, float opacity);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }

    float alpha() const;
    Vector2 getPosition() const { return position; }
    Variant getVariant() const { return variant; }
    float getLifetime() const { return lifetime; }
    float getScale() const { return scale; }

private:
    Game& game;
    Vector2 position;
    Variant variant;
    uint16_t layer;
    float opacity;
    float scale = 1;
    float lifetime = 0;
    float birthTime = 0;
    float fadeTime = 0.5f;
};
