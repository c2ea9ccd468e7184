#pragma once

#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "tests/common/DrawCounter.h"
#include "tests/world/TestWorld.h"

#include <cstdint>
#include <memory>

// The squad's and weapons' tests use the shared world as it is, with
// dummies to shoot at and a counter of random draws.

// An actor of any kind with a 20 x 20 body and normal energy: an alien or a
// sheep as far as the squad's weapons can tell.
struct Dummy : Actor {
    Dummy(Game& game, ActorKind k, Vector2 p, float energyValue = 1.0f, float threshold = 0)
        : game(game),
          k(k),
          body(this, BodyMaterial::Creature),
          energy(energyValue, threshold) {
        body.setPosition(p);
        body.addBox(20, 20);
        game.map.add(&body);
    }
    float think() override { return 0; }
    ActorKind kind() const override { return k; }
    Body* getBody() override { return &body; }
    Energy* getEnergy() override { return &energy; }
    BloodColor getBloodType() const override { return BloodColor::Green; }

    Game& game;
    ActorKind k;
    Body body;
    EnergyNormal energy;
};

inline Dummy& addDummy(TestWorld& w, ActorKind k, Vector2 p, float energy = 1.0f, float threshold = 0) {
    return static_cast<Dummy&>(*w.game.addActor(std::make_unique<Dummy>(w.game, k, p, energy, threshold)));
}
