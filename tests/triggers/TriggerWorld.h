#pragma once

#include <gtest/gtest.h>

#include "game/triggers/TriggerActor.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/triggers/TriggerFactory.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

// A trigger whose value the test sets.
class InputTrigger : public TriggerActor {
public:
    InputTrigger(Game& game, bool objective = false, std::string line = "")
        : TriggerActor(game, Class::TriggerEnter),
          objective(objective),
          line(std::move(line)) {}
    bool eval() override {
        ++evals;
        return value;
    }
    std::string text() override { return line; }
    bool isObjective() override { return objective; }
    bool value = false;
    bool objective;
    std::string line;
    int evals = 0;
};

// The shared world as a test fixture that builds trigger actors from level
// objects and evaluates them.
struct TriggerWorld : ::testing::Test, TestWorld {
    using Key = LevelData::PropertyKey;

    template <class T = Actor>
    T* make(ObjectBuilder const& o) {
        Actor* a = game.addActor(createTrigger(game, o.get()));
        byId[int(o.get().id)] = a;
        return dynamic_cast<T*>(a);
    }
    InputTrigger* input(int id, bool objective = false, std::string line = "") {
        auto* t = static_cast<InputTrigger*>(game.addActor(std::make_unique<InputTrigger>(game, objective, line)));
        byId[id] = t;
        return t;
    }
    // Evaluates through the memo as a fresh step would.
    bool eval(Trigger* t) {
        game.evaluator->clear();
        return game.evaluator->eval(t);
    }
    bool eval(Actor* a) { return eval(a->getTrigger()); }
    bool eval(TriggerActor* a) { return eval(static_cast<Trigger*>(a)); }
};
