#pragma once

#include "Common/Random.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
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

// Counts the numbers drawn from the simulation's generator between two calls,
// by finding marker draws in a replay of the generator from its fixed seeds.
class DrawCounter {
public:
    DrawCounter() { position = find(Random::xorshift128()); }

    // Draws made since construction or the last call.
    int64_t count() {
        uint64_t before = position;
        position = find(Random::xorshift128());
        return int64_t(position - before) - 1;
    }

private:
    // The generator's position just after the marker.
    uint64_t find(uint32_t marker) {
        for (uint64_t i = 0; i < 100'000'000; ++i) {
            ++index;
            if (next() == marker)
                return index;
        }
        return index;
    }
    uint32_t next() {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 393894966;
    uint64_t index = 0;
    uint64_t position = 0;
};
