#pragma once

#include "game/props/StaticProp.h"
#include "game/render/DrawLayer.h"
#include "game/world/Energy.h"

class Game;

// A barrel that explodes like a grenade once its energy drops below 0.
class Barrel : public StaticProp {
public:
    Barrel(Game& game, LevelData::Object const& object)
        : StaticProp(game, object, BodyMaterial::Barrel, DrawLayer::Actors),
          energy(1.0f, 0.0f) {}

    float think() override;
    Energy* getEnergy() override { return &energy; }

    bool hasExploded() const { return exploded; }

private:
    EnergyNormal energy;
    bool exploded = false;
};
