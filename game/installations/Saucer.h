#pragma once

// A landed alien ship: a large, motionless, armoured target that usually owns
// the enemy generators of its level. Its energy ignores any single hit of 0.7
// or less, so only blasts hurt it. Once its energy is gone it explodes and
// leaves a smoking wreck that still blocks movement. A golden saucer makes a
// harmless blast and is the golden-saucer rule's target.

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"

class Game;

class Saucer : public Actor {
public:
    Saucer(Game& game, LevelData::Object const& object);

    // A static body of the map.
    void place();
    void explode();

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Saucer; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }

    bool isGolden() const { return golden; }
    bool isDestroyed() const { return destroyed; }

private:
    Game& game;
    Body body;
    EnergyNormal energy;
    bool golden;
    bool destroyed = false;
};
