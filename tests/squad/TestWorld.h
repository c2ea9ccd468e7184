#pragma once

#include "Common/Random.h"
#include "game/squad/Recruit.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/WaterBody.h"

#include <cstdint>
#include <memory>
#include <vector>

// A small world built in code for headless tests of the squad and its weapons.
struct TestWorld {
    Game game;

    TestWorld() { game.map.levelSize = Vector2(4096, 4096); }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game.updateStep();
    }

    // Steps until at least the given game time has passed.
    void runFor(float seconds) {
        float end = game.timer.time + seconds;
        while (game.timer.time < end)
            game.updateStep();
    }

    Recruit& addRecruit(Vector2 p, RecruitRank rank = 0, uint64_t id = 0) {
        RecruitIdentity identity;
        identity.uniqueId = id;
        identity.rank = rank;
        auto r = std::make_unique<Recruit>(game, p, 0, identity, false);
        r->place();
        return static_cast<Recruit&>(*game.addActor(std::move(r)));
    }

    void addWater(Vector2 corner, Vector2 size, BodyMaterial material) {
        auto w = std::make_unique<WaterBody>(game, corner, material);
        w->body.addBox(0, 0, size.x, size.y);
        w->place();
        game.addActor(std::move(w));
    }

    void control(Recruit& r) { game.playerController.setPlayer(&r); }

    bool contains(Actor const* a) const { return game.contains(a); }

    int count(ActorKind k) const {
        int n = 0;
        for (auto const& a : game.actors)
            if (a->kind() == k)
                ++n;
        return n;
    }

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (auto const& a : game.actors)
            if (auto* t = dynamic_cast<T*>(a.get()))
                found.push_back(t);
        return found;
    }
};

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
