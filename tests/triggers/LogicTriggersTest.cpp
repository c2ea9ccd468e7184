/*
 * Checks the triggers that combine, forward, invert, delay or latch the answers of other triggers,
 * and the factory that creates them. Inputs are stand-alone triggers whose value a test sets by
 * hand and whose evaluations are counted, which shows both the result and whether a child was
 * asked at all. Each test creates its triggers, calls link() to turn ids into pointers, then
 * changes inputs or time and evaluates. Removed actors are dropped from the links during the next
 * step.
 */
#include "game/triggers/TriggerDelayBase.h"
#include "game/triggers/TriggerLogical.h"
#include "game/triggers/TriggerSwitch.h"
#include "game/triggers/TriggerTimeLimit.h"
#include "tests/triggers/TriggerWorld.h"

TEST_F(TriggerWorld, FactoryMakesTriggerClassesOnly) {
    for (uint32_t c = 0; c < 80; ++c) {
        ObjectBuilder o(Class(c), 1);
        auto actor = createTrigger(game, o.get());
        // The trigger classes must stay one unbroken range from TriggerCheckpoints to TriggerWin.
        // A class outside it yields null, so callers can try the factory on any object.
        bool isTrigger = c >= uint32_t(Class::TriggerCheckpoints) && c <= uint32_t(Class::TriggerWin);
        ASSERT_EQ(actor != nullptr, isTrigger) << c;
        if (actor) {
            EXPECT_EQ(actor->kind(), ActorKind::Trigger);
            EXPECT_EQ(actor->getTrigger()->getClass(), Class(c));
            EXPECT_EQ(actor->getBody(), nullptr);
            EXPECT_EQ(actor->getEnergy()->getValue(), 1.0f) << "triggers count as alive";
        }
    }
}

TEST_F(TriggerWorld, AndOrWithAndWithoutChildren) {
    Actor* emptyAnd = make(ObjectBuilder(Class::TriggerLogicalAnd, 1));
    Actor* emptyOr = make(ObjectBuilder(Class::TriggerLogicalOr, 2));
    InputTrigger* x = input(10, true, "First");
    InputTrigger* y = input(11, false, "hidden");
    InputTrigger* z = input(12, true, "Third");
    ObjectBuilder andObject(Class::TriggerLogicalAnd, 3);
    // Input3 is set before Input2 to show that children are ordered by key: 10, 12, 11. The id 99
    // names nothing and leaves no gap.
    andObject.with(Key::Input1, "10").with(Key::Input3, "11").with(Key::Input2, "12").with(Key::Input4, "99");
    auto* both = make<TriggerLogical>(andObject);
    ObjectBuilder orObject(Class::TriggerLogicalOr, 4);
    orObject.with(Key::Input1, "10").with(Key::Input2, "11");
    auto* either = make<TriggerLogical>(orObject);
    link();

    EXPECT_TRUE(eval(emptyAnd));
    EXPECT_FALSE(eval(emptyOr));
    ASSERT_EQ(both->children.size(), 3u) << "ids naming nothing are dropped";
    EXPECT_EQ(both->children[1], z) << "key order, not property order";
    EXPECT_TRUE(both->isObjective());
    EXPECT_EQ(both->text(), "First\nThird");

    // The and asks x, finds z false and never reaches y. The or finds x true and stops there, so y
    // stays unasked in both.
    x->value = true;
    EXPECT_FALSE(eval(both));
    EXPECT_EQ(z->evals, 1);
    EXPECT_EQ(y->evals, 0) << "stops at the first false child";
    EXPECT_TRUE(eval(either));
    EXPECT_EQ(y->evals, 0) << "stops at the first true child";

    y->value = z->value = true;
    EXPECT_TRUE(eval(both));
    // The input is false when it leaves, so the and can only hold again if the child is really
    // dropped.
    y->value = false;
    game.removeActor(y);
    step();
    EXPECT_EQ(both->children.size(), 2u);
    EXPECT_TRUE(eval(both)) << "a removed child no longer holds the and back";
}

TEST_F(TriggerWorld, ProxiesForwardAndDropRemovedLinks) {
    InputTrigger* x = input(10, true, "Rescue");
    ObjectBuilder winObject(Class::TriggerWin, 1), missing(Class::TriggerWin, 2),
        notObject(Class::TriggerLogicalNot, 3), bareNot(Class::TriggerLogicalNot, 4);
    winObject.with(Key::Trigger, "10");
    // No actor has the id 77, so this trigger behaves like one without a link: false, with an
    // empty text.
    missing.with(Key::Trigger, "77");
    notObject.with(Key::Trigger, "10");
    Actor* win = make(winObject);
    Actor* lost = make(missing);
    Actor* negation = make(notObject);
    Actor* bare = make(bareNot);
    link();

    EXPECT_EQ(win->getTrigger()->text(), "Rescue");
    EXPECT_TRUE(win->getTrigger()->isObjective());
    EXPECT_FALSE(eval(lost));
    EXPECT_EQ(lost->getTrigger()->text(), "");
    EXPECT_TRUE(eval(bare)) << "a not without a link is true";
    EXPECT_TRUE(eval(negation));
    x->value = true;
    EXPECT_TRUE(eval(win));
    EXPECT_FALSE(eval(negation));

    game.removeActor(x);
    step();
    EXPECT_FALSE(eval(win));
    EXPECT_EQ(win->getTrigger()->text(), "");
    // A not whose link is gone sees false and inverts it, just like one that never had a link.
    EXPECT_TRUE(eval(negation)) << "true from then on";
}

TEST_F(TriggerWorld, DelayDebouncesBothEdges) {
    InputTrigger* x = input(10);
    ObjectBuilder delayObject(Class::TriggerDelay, 1);
    delayObject.with(Key::Trigger, "10").with(Key::Delay, "2");
    Actor* delay = make(delayObject);
    Actor* unlinked = make(ObjectBuilder(Class::TriggerDelay, 2));
    link();

    // Sets the clock directly instead of stepping, so each evaluation happens at an exact time.
    auto at = [&](float t) {
        game.timer.time = t;
        return eval(delay);
    };
    EXPECT_FALSE(at(9.0f));
    x->value = true;
    EXPECT_FALSE(at(10.0f)) << "the change is seen";
    EXPECT_FALSE(at(11.0f));
    x->value = false;
    EXPECT_FALSE(at(11.5f)) << "a flicker restarts the wait";
    // The wait starts anew at 12.0, when this change is first seen. At 13.9 only 1.9 s have
    // passed, and at 14.01 the 2 s are over.
    x->value = true;
    EXPECT_FALSE(at(12.0f));
    EXPECT_FALSE(at(13.9f));
    EXPECT_TRUE(at(14.01f));
    // The fall is first seen at 15.0. At 17.0 exactly 2 s have passed and the old value still
    // stands, because the delay must be exceeded.
    x->value = false;
    EXPECT_TRUE(at(15.0f)) << "the falling edge is delayed too";
    EXPECT_TRUE(at(17.0f));
    EXPECT_FALSE(at(17.1f));

    game.timer.time = 100;
    EXPECT_FALSE(eval(unlinked));
}

TEST_F(TriggerWorld, DelayTextIsItsOwnOnlyWithAnObjective) {
    input(10, true, "Linked line");
    ObjectBuilder own(Class::TriggerDelay, 1), forward(Class::TriggerDelay, 2), random(Class::TriggerDelayRandom, 3);
    own.with(Key::Trigger, "10").with(Key::HasObjective, "true").with(Key::ObjectiveText, "Hold the hill");
    forward.with(Key::Trigger, "10").with(Key::ObjectiveText, "ignored");
    // The delay is drawn between the two bounds, so only its range can be checked.
    random.with(Key::MinDelay, "3").with(Key::MaxDelay, "5");
    auto* a = make<TriggerDelayBase>(own);
    auto* b = make<TriggerDelayBase>(forward);
    auto* c = make<TriggerDelayBase>(random);
    link();
    EXPECT_EQ(a->text(), "Hold the hill");
    EXPECT_EQ(b->text(), "Linked line");
    EXPECT_TRUE(b->isObjective());
    EXPECT_GE(c->delay, 3);
    EXPECT_LE(c->delay, 5);
}

TEST_F(TriggerWorld, SwitchFlipsOnceWhenItsLinkFirstHolds) {
    InputTrigger* x = input(10);
    ObjectBuilder switchObject(Class::TriggerSwitch, 1);
    switchObject.with(Key::Trigger, "10").with(Key::InitialState, "true");
    auto* sw = make<TriggerSwitch>(switchObject);
    ObjectBuilder bare(Class::TriggerSwitch, 2);
    bare.with(Key::InitialState, "1");
    auto* keeps = make<TriggerSwitch>(bare);
    link();
    step();
    EXPECT_TRUE(eval(sw));
    x->value = true;
    step();
    EXPECT_FALSE(eval(sw));
    // The link falls and rises again to show that a second rise does not flip the state back.
    x->value = false;
    step();
    x->value = true;
    step();
    EXPECT_FALSE(eval(sw)) << "it switches only once";
    EXPECT_EQ(sw->nextThinkTime, -1);
    EXPECT_TRUE(eval(keeps)) << "without a link it keeps its initial state";
}

TEST_F(TriggerWorld, TimeLimitStartsAndStaysTrueOnceUp) {
    ObjectBuilder limitObject(Class::TriggerTimeLimit, 1);
    limitObject.with(Key::TimeLimit, "240").with(Key::HasObjective, "1").with(Key::ObjectiveText, "Survive");
    auto* limit = make<TriggerTimeLimit>(limitObject);
    ObjectBuilder orObject(Class::TriggerLogicalOr, 2);
    orObject.with(Key::Input1, "1");
    auto* either = make<TriggerLogical>(orObject);
    ObjectBuilder notObject(Class::TriggerLogicalNot, 3);
    notObject.with(Key::Trigger, "1");
    Actor* notUp = make(notObject);
    link();
    EXPECT_EQ(limit->text(), "Survive");

    // The slowed factor makes each step cover more game time, so 240 s take about 144 steps
    // instead of 14400.
    game.timer.speedFactor = 0.01f; // 1 2/3 s per step
    step();
    float start = limit->startTime;
    EXPECT_TRUE(limit->started);
    EXPECT_FALSE(eval(limit));
    EXPECT_TRUE(eval(notUp));
    // The bound of 300 s ends the loop if the limit never comes up, and the checks below then
    // fail.
    while (!eval(limit) && game.timer.time < start + 300)
        step();
    EXPECT_GE(game.timer.time, start + 240);
    // A step is shorter than 2 s, so the limit must be noticed at the first step past 240 s.
    EXPECT_LT(game.timer.time, start + 242);
    for (int i = 0; i < 10; ++i) {
        step();
        ASSERT_TRUE(game.contains(limit));
        EXPECT_TRUE(eval(limit)) << "still up " << i + 1 << " steps later";
        EXPECT_TRUE(eval(either)) << "the or keeps its finished time limit";
        EXPECT_FALSE(eval(notUp)) << "the not keeps its link";
    }
    EXPECT_EQ(either->children.size(), 1u);
}

TEST_F(TriggerWorld, TimeLimitWaitsForItsLink) {
    InputTrigger* x = input(10);
    ObjectBuilder limitObject(Class::TriggerTimeLimit, 1);
    limitObject.with(Key::TimeLimit, "1").with(Key::Trigger, "10");
    auto* limit = make<TriggerTimeLimit>(limitObject);
    link();
    // An unrelated actor leaves, which makes the links be checked for removed actors while the
    // real link must survive.
    game.removeActor(addTestActor(game));
    // These 120 steps last 2 s, twice the limit, yet the clock has not started because the link is
    // still false.
    step(120);
    EXPECT_FALSE(limit->started) << "another actor leaving keeps the link";
    x->value = true;
    step();
    EXPECT_TRUE(limit->started);
}
