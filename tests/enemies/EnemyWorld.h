#pragma once

// A small headless world for enemy tests: an empty level of a given size,
// level objects written in a line, a dummy target that stands still, a trigger
// whose value the test sets, and helpers to link and step.

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/triggers/Trigger.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stands where it is put; enemies take it for a sheep by default.
class TargetDummy : public Actor {
public:
    TargetDummy(Game& game, Vector2 p, float energyValue = 1000.0f, ActorKind k = ActorKind::Sheep)
        : game(game),
          body(this, BodyMaterial::Creature, std::make_unique<MotionModelLinear>(p, 0.0f)),
          energy(energyValue, 0.0f),
          actorKind(k) {
        body.addBox(20, 20);
    }
    float think() override { return 0; }
    ActorKind kind() const override { return actorKind; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }

    Game& game;
    Body body;
    EnergyNormal energy;
    ActorKind actorKind;
};

// A trigger whose value the test holds.
class FlagTrigger : public Actor, public Trigger {
public:
    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::Trigger; }
    Trigger* getTrigger() override { return this; }
    bool eval() override { return value; }
    std::string text() override { return {}; }
    bool isObjective() override { return false; }
    Class getClass() const override { return Class::TriggerDelay; }

    bool value = false;
};

class EnemyWorld {
public:
    explicit EnemyWorld(Vector2 size = {2000, 2000}) { game.map.levelSize = size; }

    // A level object; property texts are kept alive by the world.
    LevelData::Object object(Class cls, std::uint32_t id, Vector2 p,
                             std::vector<std::pair<LevelData::PropertyKey, std::string>> properties = {},
                             Variant variant = 0) {
        LevelData::Object o{cls, id, p, 2, variant, {}};
        for (auto& [key, text] : properties) {
            texts.push_back(text);
            o.properties.push_back({key, texts.back()});
        }
        return o;
    }

    // Adds the actor and, with an id, keeps it for link().
    template <class A>
    A* add(std::unique_ptr<A> actor, int id = 0) {
        A* raw = actor.get();
        game.addActor(std::move(actor));
        if (id) {
            byId[id] = raw;
        }
        return raw;
    }

    void link() {
        for (auto& [id, actor] : byId) {
            actor->link(byId);
        }
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            game.updateStep();
        }
    }

    // Steps for the game time given, or until done() holds; whether it held.
    bool stepUntil(float seconds, std::function<bool()> done = {}) {
        float const end = game.timer.time + seconds;
        while (game.timer.time < end) {
            game.updateStep();
            if (done && done()) {
                return true;
            }
        }
        return false;
    }

    int count(ActorKind k) const {
        int n = 0;
        for (auto const& a : game.actors) {
            n += a->kind() == k ? 1 : 0;
        }
        return n;
    }

    bool contains(Actor const* a) const { return game.contains(a); }

    float now() const { return game.timer.time; }

    Game game;
    ActorIdMap byId;

private:
    std::deque<std::string> texts;
};
