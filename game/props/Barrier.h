#pragma once

#include "Common/Vector2.h"
#include "game/props/StaticProp.h"
#include "game/render/DrawLayer.h"

class Game;

// A wall, fence, tree or other obstacle; it cannot be hurt.
class Barrier : public StaticProp {
public:
    Barrier(Game& game, LevelData::Object const& object)
        : StaticProp(game, object, BodyMaterial::Obstacle, DrawLayer::Actors) {}
    Barrier(Game& game, Vector2 position, Variant variant)
        : StaticProp(game, position, variant, BodyMaterial::Obstacle, DrawLayer::Actors) {}
};
