#include <gtest/gtest.h>

#include "game/triggers/TriggerActor.h"
#include "game/triggers/TriggerEvaluator.h"
#include "tests/world/TestActors.h"

namespace {

// Evaluates its inputs through the memo and records how often it ran.
class Node : public TriggerActor {
public:
    explicit Node(Game& game) : TriggerActor(game, Class::TriggerLogicalAnd) {}
    bool eval() override {
        ++evals;
        bool all = own;
        for (Trigger* t : inputs)
            all = evaluate(t) && all;
        return all;
    }
    std::string text() override { return ""; }
    bool isObjective() override { return false; }
    std::vector<Trigger*> inputs;
    bool own = true;
    int evals = 0;
};

}

TEST(TriggerEvaluator, NullIsFalseAndEachTriggerRunsOncePerClearing) {
    Game game;
    TriggerEvaluator& memo = *game.evaluator;
    EXPECT_FALSE(memo.eval(nullptr));
    Node a(game);
    EXPECT_TRUE(memo.eval(&a));
    a.own = false;
    EXPECT_TRUE(memo.eval(&a)) << "memoised";
    EXPECT_EQ(a.evals, 1);
    memo.clear();
    EXPECT_FALSE(memo.eval(&a));
    EXPECT_EQ(a.evals, 2);
}

TEST(TriggerEvaluator, CycleReadsFalseAndNestedAppendsKeepResults) {
    Game game;
    // a -> b -> a: a is re-entered while being evaluated and reads false there.
    Node a(game), b(game);
    a.inputs = {&b};
    b.inputs = {&a};
    EXPECT_FALSE(game.evaluator->eval(&a));
    EXPECT_FALSE(game.evaluator->eval(&b)) << "b saw a as false and stays so this step";
    EXPECT_EQ(a.evals, 1);
    EXPECT_EQ(b.evals, 1);

    // A wide fan-out grows the memo while the root's evaluation runs; the root's
    // entry must still receive its result.
    game.evaluator->clear();
    std::vector<std::unique_ptr<Node>> leaves;
    Node root(game);
    for (int i = 0; i < 200; ++i) {
        leaves.push_back(std::make_unique<Node>(game));
        root.inputs.push_back(leaves.back().get());
    }
    EXPECT_TRUE(game.evaluator->eval(&root));
    EXPECT_EQ(game.evaluator->size(), 201u);
    root.own = false;
    EXPECT_TRUE(game.evaluator->eval(&root)) << "the stored result is the one computed";
}
