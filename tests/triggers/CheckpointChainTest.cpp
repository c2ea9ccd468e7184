/*
 * Builds levels of linked checkpoint marks in code and checks that the checkpoints objective opens
 * the chain, advances along it and copes with a loop. CheckpointLevel fills the level data, lets
 * the loader create and link the actors, then keeps pointers to the marks and the objective. The
 * tests set a mark's reached flag by hand, step the game and look at the objective again.
 */
#include <gtest/gtest.h>

#include "game/campaign/CampaignRoster.h"
#include "game/squad/CheckpointMark.h"
#include "game/triggers/TriggerCheckpoints.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/LevelLoader.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

namespace {

using Key = LevelData::PropertyKey;

// A level of checkpoint marks 10 -> 11 -> 12 (or a loop back to 10), each
// waiting for a condition that never holds, and the checkpoints objective
// linking after them.
struct CheckpointLevel : TestWorld {
    explicit CheckpointLevel(bool loop) {
        level.size = {1000, 1000};
        objects.emplace_back(Class::TriggerLogicalOr, 5); // no inputs: always false
        for (int id = 10; id <= 12; ++id) {
            objects.emplace_back(Class::CheckpointMark, uint32_t(id));
            objects.back().at({float(id) * 50, 100}).with(Key::Trigger, "5");
            if (id < 12)
                objects.back().with(Key::NextMark, std::to_string(id + 1));
            else if (loop)
                objects.back().with(Key::NextMark, "10");
        }
        objects.emplace_back(Class::TriggerCheckpoints, 20);
        objects.back().with(Key::FirstCheckpoint, "10");
        for (ObjectBuilder const& o : objects)
            level.objects.push_back(o.get());
        CampaignRoster roster;
        createLevelActors(game, level, roster);
        // Marks are gathered in actor order, which the tests take to be 10, 11, 12.
        for (auto& a : game.actors) {
            if (auto* m = dynamic_cast<CheckpointMark*>(a.get()))
                marks.push_back(m);
            if (auto* t = dynamic_cast<TriggerCheckpoints*>(a.get()))
                trigger = t;
        }
    }
    bool done() {
        // Results are remembered between evaluations, so the evaluator is cleared first to get an
        // answer for the present state.
        game.evaluator->clear();
        return game.evaluator->eval(trigger);
    }

    LevelData level;
    std::vector<ObjectBuilder> objects;
    std::vector<CheckpointMark*> marks;
    TriggerCheckpoints* trigger = nullptr;
};

}

TEST(CheckpointChain, OpensTheChainAndWalksItMarkByMark) {
    CheckpointLevel l(false);
    ASSERT_EQ(l.marks.size(), 3u);
    ASSERT_NE(l.trigger, nullptr);
    EXPECT_EQ(l.trigger->mode, TriggerCheckpoints::Chain);
    for (CheckpointMark* m : l.marks)
        EXPECT_FALSE(m->waiting) << "the objective opens every mark of its chain";
    EXPECT_FALSE(l.done());
    l.step(3);
    EXPECT_FALSE(l.marks[0]->waiting) << "the current mark stays open though its own link is false";

    for (size_t i = 0; i < 3; ++i) {
        CheckpointMark* m = l.marks[i];
        ASSERT_TRUE(l.game.contains(m));
        // A reached mark leaves the world within one step, yet the objective holds only after the
        // third, when i is 2.
        m->reached = true;
        l.step();
        EXPECT_FALSE(l.game.contains(m));
        EXPECT_EQ(l.done(), i == 2) << "after mark " << i;
    }
}

TEST(CheckpointChain, ALoopingChainDoesNotHangTheLinkPass) {
    CheckpointLevel l(true);
    ASSERT_EQ(l.marks.size(), 3u);
    // Mark 12 leads back to 10, so code that follows next until it finds null would never finish.
    EXPECT_EQ(l.marks[2]->next, l.marks[0]);
    for (CheckpointMark* m : l.marks)
        EXPECT_FALSE(m->waiting);
    l.marks[0]->reached = true;
    l.step();
    EXPECT_EQ(l.trigger->current, l.marks[1]);
}
