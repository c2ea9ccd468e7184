#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"

class Game;

// An invisible landmine. It goes off a moment after a unit, an enemy or a
// sheep comes within its trigger radius, or after its energy is shot or blasted
// away, and then explodes like a grenade, so nearby mines go off in a chain.
class Mine : public Actor {
public:
    Mine(Game& game, LevelData::Object const& object);

    void place();

    float think() override;
    ActorKind kind() const override { return ActorKind::Mine; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }

    float getTriggerRadius() const { return triggerRadius; }
    float getFuse() const { return fuse; }
    bool isSetOff() const { return triggerTime != 0; }

private:
    void setOff(float now);

    Game& game;
    Body body;
    EnergyNormal energy;
    float triggerRadius = 0;
    float fuse = 0;
    float triggerTime = 0;
};
