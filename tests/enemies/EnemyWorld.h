#pragma once

// What enemy tests add to the shared world: a dummy target that stands still,
// a trigger whose value the test sets, and enemies placed as the loader does.

#include "Common/Vector2.h"
#include "game/triggers/Trigger.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"
#include "tests/world/TestWorld.h"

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

// The shared world for enemy tests, 2000 x 2000 unless told otherwise.
class EnemyWorld : public TestWorld {
public:
    explicit EnemyWorld(Vector2 size = {2000, 2000}) : TestWorld(size) {}
};

// An enemy of the class made from its level object and placed, kept by id.
template <class Kind>
Kind* addEnemy(EnemyWorld& w, Class cls, int id, Vector2 p,
               std::vector<std::pair<LevelData::PropertyKey, std::string>> properties = {}) {
    auto enemy = std::make_unique<Kind>(w.game, w.object(cls, id, p, std::move(properties)));
    enemy->place();
    return w.add(std::move(enemy), id);
}

// A target standing at p, in the map where enemies look for it.
inline TargetDummy* addTarget(EnemyWorld& w, Vector2 p, float energy = 1000.0f) {
    auto dummy = std::make_unique<TargetDummy>(w.game, p, energy);
    w.game.map.add(&dummy->body);
    return w.add(std::move(dummy));
}
