/*
 * Runs a Game with scripted actors and triggers that count the calls they get, and checks what one
 * step does and in which order. Within a step the actors think, the removals asked for are carried
 * out, and a second pass visits the actors. The win and lose triggers are read through the
 * evaluator, whose results last until the step ends. update turns real time into such steps, while
 * updateStep runs exactly one. The game owns its actors, so the raw pointers kept by the tests
 * hold only until removal or clear.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "Common/Realtime.h"

#include "game/effects/FXList.h"
#include "game/scenes/ComicCaption.h"
#include "game/triggers/TriggerActor.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "tests/world/TestActors.h"

namespace {

// A trigger whose value a test sets; counts its evaluations.
class FixedTrigger : public TriggerActor {
public:
    FixedTrigger(Game& game, Class cls, bool value = false) : TriggerActor(game, cls), value(value) {}
    bool eval() override {
        ++evals;
        return value;
    }
    std::string text() override { return "fixed"; }
    bool isObjective() override { return true; }
    bool value;
    int evals = 0;
};

// A proxy-like win/lose trigger forwarding to another trigger.
class Forward : public TriggerActor {
public:
    Forward(Game& game, Class cls, Trigger* to) : TriggerActor(game, cls), to(to) {}
    // Going through the evaluator instead of calling to->eval() makes this read share the value
    // remembered for the step.
    bool eval() override { return game.evaluator->eval(to); }
    std::string text() override { return ""; }
    bool isObjective() override { return false; }
    // The target belongs to the game and may go first; dropping the pointer here keeps it from
    // dangling.
    void actorRemoved(Actor* a) override {
        if (a->getTrigger() == to)
            to = nullptr;
    }
    Trigger* to;
};

template <class T, class... A>
T* add(Game& game, A&&... args) {
    // The game takes ownership. The cast back to T is valid because addActor returns the object
    // just passed in.
    return static_cast<T*>(game.addActor(std::make_unique<T>(game, std::forward<A>(args)...)));
}

}

TEST(GameState, Names) {
    EXPECT_STREQ(GameStateName(GameState::Playing), "Playing");
    EXPECT_STREQ(GameStateName(GameState::CutsceneCompleted), "CutsceneCompleted");
    EXPECT_STREQ(GameStateName(GameState::Cancelled), "Cancelled");
    EXPECT_STREQ(GameStateName(GameState(6)), "?");
}

TEST(Game, UpdateRunsWholeStepsCappedAtEight) {
    Game game;
    TestActor* a = addTestActor(game);
    game.update(10.0);
    EXPECT_EQ(a->thinks, 0) << "the first update only records the time";
    game.update(10.5); // 0.675 s of game time: 40 steps worth, capped
    EXPECT_EQ(a->thinks, 8);
    EXPECT_NEAR(game.accumulator, 0, 1e-9) << "the excess is dropped";
    // Dividing by 1.35 cancels the time scale, so the game sees 3/60 s, three whole steps, with
    // nothing left over from the capped update.
    game.update(10.5 + 3.0 / 60 / double(1.35f));
    EXPECT_EQ(a->thinks, 11) << "three steps of scaled time";
    game.clear();
    TestActor* b = addTestActor(game);
    // Had clear kept the old time of about 10.5, this update would see over nine seconds pass and
    // run the capped eight steps.
    game.update(20.0);
    EXPECT_EQ(b->thinks, 0) << "after clear the clock restarts";
}

TEST(Game, StepAdvancesTheClockAndKeepsSchedules) {
    Game game;
    TestActor* once = addTestActor(game);
    // The returned number is the wait until the next think: -1 means never again, and 0.1 s is six
    // steps, hence 5 thinks in 30 steps.
    once->onThink = [] { return -1.0f; };
    TestActor* every = addTestActor(game);
    TestActor* again = addTestActor(game);
    again->onThink = [] { return -2.0f; };
    TestActor* slow = addTestActor(game);
    slow->onThink = [] { return 0.1f; };

    for (int i = 0; i < 30; ++i)
        game.updateStep();
    EXPECT_NEAR(game.timer.time, 0.5f, 1e-5);
    EXPECT_EQ(once->thinks, 1);
    EXPECT_EQ(every->thinks, 30);
    EXPECT_EQ(again->thinks, 30) << "-2 is not 'never'";
    EXPECT_EQ(slow->thinks, 5);
    EXPECT_EQ(once->postThinks, 1) << "the second call comes once, at the first step";
    EXPECT_EQ(every->postThinks, 1);

    // The factor divides the step: 1/60 s at factor 2 gives 1/120 s.
    game.timer.speedFactor = 2;
    float before = game.timer.time;
    game.updateStep();
    EXPECT_NEAR(game.timer.time - before, 1.0f / 120, 1e-6);
}

TEST(Game, ActorsAddedDuringThinkWaitForTheNextStep) {
    Game game;
    TestActor* child = nullptr;
    TestActor* parent = addTestActor(game);
    // The child is created in the middle of the think pass, so the game's actors grow in number
    // while they are being visited.
    parent->onThink = [&] {
        if (!child)
            child = addTestActor(game);
        return 0.0f;
    };
    game.updateStep();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->thinks, 0);
    EXPECT_EQ(child->postThinks, 1) << "the second pass visits actors added in the step";
    game.updateStep();
    EXPECT_EQ(child->thinks, 1);
}

TEST(Game, RemovalTellsEveryOtherActorAndDestroysOnce) {
    Game game;
    TestActor* keeper = addTestActor(game);
    TestActor* victim = addTestActor(game);
    victim->giveBody(BodyMaterial::Recruit, {50, 50});
    // The map gets only a raw pointer to a body that the actor holds, so the body has to leave the
    // map before the actor is freed.
    game.map.add(victim->body.get());
    victim->onThink = [&] {
        game.removeActor(victim);
        game.removeActor(victim);
        return 0.0f;
    };
    // Repeated requests for the same victim must come to one destroy and one notice.
    keeper->onThink = [&] {
        game.removeActor(victim);
        return 0.0f;
    };
    int destroys = 0;
    victim->onDestroy = [&] { ++destroys; };

    game.updateStep();
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(game.contains(victim));
    EXPECT_TRUE(game.map.getMovingBodies().empty()) << "the body left the map";
    ASSERT_EQ(keeper->removedSeen.size(), 1u);
    EXPECT_EQ(keeper->removedSeen[0], victim);
}

TEST(Game, ChainedRemovalCompletesBeforeTheSecondPass) {
    Game game;
    TestActor* first = addTestActor(game);
    TestActor* second = addTestActor(game);
    first->onThink = [&] {
        game.removeActor(first);
        return 0.0f;
    };
    // This request arrives while removals are already being carried out, so the step has to go on
    // until none is left; the watcher hears of both actors.
    first->onDestroy = [&] { game.removeActor(second); };
    TestActor* watcher = addTestActor(game);
    watcher->onThink = [] { return 0.0f; };
    game.updateStep();
    EXPECT_FALSE(game.contains(first));
    EXPECT_FALSE(game.contains(second));
    EXPECT_EQ(watcher->removedSeen.size(), 2u);
}

namespace {

// Every one of these takes the same block of memory, so a new one sits at
// the address of the one deleted just before.
struct SameAddressActor : TestActor {
    using TestActor::TestActor;
    static void* operator new(size_t size);
    static void operator delete(void* p);
};

// Static storage with the alignment of max_align_t holds the actor and outlives the game that uses
// it.
alignas(std::max_align_t) unsigned char sameAddressBlock[sizeof(SameAddressActor)];
bool sameAddressTaken = false;

// The flag catches an allocation made while the block is still in use, which would build one actor
// over another.
void* SameAddressActor::operator new(size_t size) {
    EXPECT_FALSE(sameAddressTaken) << "one at a time";
    EXPECT_LE(size, sizeof(sameAddressBlock));
    sameAddressTaken = true;
    return sameAddressBlock;
}

void SameAddressActor::operator delete(void*) { sameAddressTaken = false; }

}

TEST(Game, StaleMarkDoesNotRemoveANewActorAtTheSameAddress) {
    Game game;
    Actor* old = game.addActor(std::make_unique<SameAddressActor>(game));
    TestActor* spawner = addTestActor(game);
    SameAddressActor* reused = nullptr;
    // The spawner's destroy runs after `old` is deleted and before its second mark is read.
    spawner->onDestroy = [&] {
        reused = static_cast<SameAddressActor*>(game.addActor(std::make_unique<SameAddressActor>(game)));
    };
    // The marks are read in order: old is deleted, the spawner's destroy puts a new actor at its
    // address, and then the second mark for old is read. Matching by address alone would delete
    // the newcomer.
    game.removeActor(old);
    game.removeActor(spawner);
    game.removeActor(old);
    game.updateStep();
    ASSERT_EQ(static_cast<Actor*>(reused), old) << "the new actor sits where the old one was";
    EXPECT_TRUE(game.contains(reused)) << "the new actor survives the stale mark";
    EXPECT_EQ(reused->destroys, 0);
}

namespace {

struct ControllerWatcher : TestActor {
    using TestActor::TestActor;
    // Records at the moment of the notice whether the controller still has a unit. The flag starts
    // as true, so the false expected by the test also proves that the notice came.
    void actorRemoved(Actor*) override { heldWhenTold = game.playerController->getPlayer() != nullptr; }
    bool heldWhenTold = true;
};

}

TEST(Game, RemovingTheControlledUnitClearsTheControllerFirst) {
    Game game;
    auto* unit = add<TestUnit>(game);
    auto* watcher = add<ControllerWatcher>(game);
    game.playerController->setPlayer(unit);
    game.removeActor(unit);
    game.updateStep();
    EXPECT_EQ(game.playerController->getPlayer(), nullptr);
    EXPECT_FALSE(watcher->heldWhenTold);
}

TEST(Game, WinAndLoseAreDecidedOncePerStep) {
    Game game;
    auto* win = add<FixedTrigger>(game, Class::TriggerWin, false);
    auto* lose = add<FixedTrigger>(game, Class::TriggerLose, false);
    // initialize picks the win and lose triggers from the actors by their class, so both are added
    // before it runs.
    game.initialize();
    EXPECT_EQ(game.winTrigger, win);
    EXPECT_EQ(game.loseTrigger, lose);

    game.updateStep();
    EXPECT_EQ(game.state, GameState::Playing);
    EXPECT_EQ(win->evals, 1);
    EXPECT_EQ(lose->evals, 1);

    win->value = true;
    lose->value = true;
    game.updateStep();
    EXPECT_EQ(game.state, GameState::Completed) << "winning takes precedence";
    EXPECT_EQ(lose->evals, 1) << "lose is not evaluated in a winning step";
    EXPECT_TRUE(game.speechHidden);
    game.updateStep();
    EXPECT_EQ(win->evals, 2) << "not evaluated once the mission is decided";

    game.clear();
    EXPECT_EQ(game.state, GameState::Playing);
    EXPECT_EQ(game.winTrigger, nullptr);
    EXPECT_TRUE(game.actors.empty());
}

TEST(Game, LoseMovesToFailedAndARemovedWinTriggerIsForgotten) {
    Game game;
    // The inner trigger is true, so a win trigger still in force after its removal would make the
    // state Completed instead of Playing.
    auto* inner = add<FixedTrigger>(game, Class::TriggerKillAllEnemy, true);
    auto* win = add<Forward>(game, Class::TriggerWin, inner);
    game.initialize();
    game.removeActor(win);
    game.updateStep();
    EXPECT_EQ(game.winTrigger, nullptr);
    EXPECT_EQ(game.state, GameState::Playing);

    auto* lose = add<FixedTrigger>(game, Class::TriggerLose, true);
    game.initialize();
    EXPECT_EQ(game.loseTrigger, lose);
    game.updateStep();
    EXPECT_EQ(game.state, GameState::Failed);
}

TEST(Game, TriggerSharedByThinkAndWinTestIsEvaluatedOnce) {
    Game game;
    auto* cond = add<FixedTrigger>(game, Class::TriggerKillAllEnemy, false);
    TestActor* reader = addTestActor(game);
    bool seen = true;
    reader->onThink = [&] {
        seen = game.evaluator->eval(cond);
        cond->value = true; // changes after the read: visible next step only
        return 0.0f;
    };
    // The win test reaches cond after the reader did and gets the remembered false, although the
    // value is true by then. A second evaluation would complete the mission one step early.
    add<Forward>(game, Class::TriggerWin, cond);
    game.initialize();
    game.updateStep();
    EXPECT_FALSE(seen);
    EXPECT_EQ(cond->evals, 1);
    EXPECT_EQ(game.state, GameState::Playing);
    EXPECT_EQ(game.evaluator->size(), 0u) << "the memo is emptied at the end of the step";
    game.updateStep();
    EXPECT_EQ(game.state, GameState::Completed);
}

TEST(Game, HintShowsUntilItsExpiry) {
    Game game;
    // The bar splits the text into lines. 0.05 s is three steps: the hint shows after the first,
    // and after four steps, about 0.067 s, it has expired.
    game.showHint("Two|lines", 0.05f);
    game.updateStep();
    ASSERT_EQ(game.hintCaption->lines.size(), 2u);
    EXPECT_EQ(game.hintCaption->lines[1], "lines");
    for (int i = 0; i < 3; ++i)
        game.updateStep();
    EXPECT_TRUE(game.hintCaption->lines.empty());

    // A hint still live when its level ends shows nothing in the next one,
    // not even an empty box.
    game.showHint("Old|hint", 5.0f);
    game.updateStep();
    game.clear();
    game.updateStep();
    EXPECT_TRUE(game.hintCaption->lines.empty());
}

TEST(Game, ClearKeepsClockMoneyAndGrenadesButRestoresNormalSpeed) {
    Game game;
    game.money = 30;
    game.grenades = 4;
    game.timer.speedFactor = 3;
    addTestActor(game);
    game.updateStep();
    float t = game.timer.time;
    game.fx->smoke(0, {0, 0});
    game.clear();
    EXPECT_EQ(game.timer.time, t);
    EXPECT_EQ(game.timer.speedFactor, 1.0f) << "a new level starts at normal speed";
    EXPECT_EQ(game.money, 30u);
    EXPECT_EQ(game.grenades, 4);
    EXPECT_TRUE(game.fx->effects.empty());
    EXPECT_TRUE(game.actors.empty());
}

TEST(Game, SetStateHidesSpeechOnlyWhenCompleted) {
    Game game;
    // Realtime::now is shared by the whole process. It is set here so that stateChangeTime is
    // known, and put back to 0 at the end for the tests that follow.
    Realtime::now = 42.5;
    game.setState(GameState::Cutscene);
    EXPECT_EQ(game.state, GameState::Cutscene);
    EXPECT_FALSE(game.speechHidden);
    EXPECT_EQ(game.stateChangeTime, 42.5f);
    game.setState(GameState::Completed);
    EXPECT_TRUE(game.speechHidden);
    game.updateStep();
    EXPECT_EQ(game.state, GameState::Completed) << "the world decides nothing outside Playing";
    Realtime::now = 0;
}

TEST(Game, AlmostAWholeStepCountsAsOne) {
    Game game;
    TestActor* a = addTestActor(game);
    game.update(1.0);
    // A hair short of one step of game time (at scale 1.35) still runs it.
    game.update(1.0 + (1.0 / 60) * (1 - 1e-10) / game.timeScale);
    // The accumulated time misses 1/60 s by about 1.7e-12. The step runs all the same, and the
    // accumulator ends at exactly 0 rather than at a tiny negative rest.
    EXPECT_EQ(a->thinks, 1);
    EXPECT_EQ(game.accumulator, 0);
}
