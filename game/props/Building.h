#pragma once

#include "game/props/StaticProp.h"
#include "game/world/Energy.h"

class Game;

// A building that a big enough blast ruins: it collapses with its own
// explosion at energy 0 and stays as an obstacle. Single hits of 0.7 or less
// (every bullet) do nothing to it.
class Building : public StaticProp {
public:
    static constexpr float DamageThreshold = 0.7f;

    explicit Building(Game& game, LevelData::Object const& object);

    void explode(bool withBlast);

    float think() override;
    void render() override;
    Energy* getEnergy() override { return &energy; }

    bool isDestroyed() const { return destroyed; }
    // The picture to draw: the destroyed look from half energy down, where there is one.
    Variant shownVariant() const;

private:
    void startSmoking();

    EnergyNormal energy;
    bool destroyed = false;
    bool smoking = false;
};
