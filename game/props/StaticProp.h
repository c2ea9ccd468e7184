#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <cstdint>
#include <memory>

class Game;

// The fixed furniture of a level: a body with the collision boxes of its
// graphic, entered into the map's static cells.
class StaticProp : public Actor {
public:
    StaticProp(Game& game, LevelData::Object const& object, BodyMaterial material, uint16_t layer);
    StaticProp(Game& game, Vector2 position, Variant variant, BodyMaterial material, uint16_t layer);

    void place();

    float think() override { return -1; }
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }

    Variant getVariant() const { return variant; }
    uint16_t getLayer() const { return layer; }

protected:
    Game& game;
    Body body;
    Variant variant;
    uint16_t layer;
};

// The actor of a Barrel, Barrier, Building or Decal object, or null. Props with
// a body are on the map when returned.
std::unique_ptr<Actor> createStaticProp(Game& game, LevelData::Object const& object);
