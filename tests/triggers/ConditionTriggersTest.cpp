/*
 * Checks the triggers that test a condition of the world, such as living actors, money, energy, a
 * body in a box or a collected pickup, and the rules that act once a trigger holds. Most tests
 * build a trigger from object properties, change the world around it and evaluate it again. Where
 * ids refer to other actors, byId is filled first and link() then connects them. Tests that need a
 * clean count use a Game of their own, and the pickup tests load a small level through the real
 * loader.
 */
#include "game/campaign/CampaignRoster.h"
#include "game/installations/StructureFactory.h"
#include "game/triggers/DestroyGoldenSaucer.h"
#include "game/triggers/KillAllEnemy.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/triggers/TriggerKillAllEnemy.h"
#include "game/units/PlayerController.h"
#include "game/world/LevelLoader.h"
#include "tests/triggers/TriggerWorld.h"

namespace {

// Gives the actor a finite energy that tests can lower. Passing zero or less makes an actor that
// is present but dead.
TestActor* living(Game& game, ActorKind kind, float energy) {
    TestActor* a = addTestActor(game, kind);
    a->energy = std::make_unique<EnergyNormal>(energy);
    return a;
}

}

TEST_F(TriggerWorld, CountingTriggersByKind) {
    struct Case {
        Class cls;
        ActorKind kind;
        char const* text;
    } cases[] = {
        {Class::TriggerStayAlive, ActorKind::Recruit, "Don't die"},
        {Class::TriggerRemoveMines, ActorKind::Mine, "Remove all landmines"},
        {Class::TriggerDestroyEnemyGenerators, ActorKind::EnemyGenerator, "Destroy all saucers"},
    };
    for (Case const& c : cases) {
        // A new world for each case keeps the actors of earlier cases out of the count.
        Game world;
        ObjectBuilder o(c.cls, 1);
        auto trigger = createTrigger(world, o.get());
        Trigger* t = trigger->getTrigger();
        EXPECT_EQ(t->text(), c.text);
        EXPECT_TRUE(t->isObjective());
        EXPECT_TRUE(t->eval()) << c.text << ": none in an empty world";
        TestActor* a = living(world, c.kind, 1.0f);
        EXPECT_FALSE(t->eval()) << c.text;
        a->energy->setValue(0);
        EXPECT_TRUE(t->eval()) << c.text << ": energy 0 is not alive";
    }
}

TEST_F(TriggerWorld, KillAllEnemyRecountsEveryHalfSecond) {
    auto* kill = make<TriggerKillAllEnemy>(ObjectBuilder(Class::TriggerKillAllEnemy, 1));
    game.timer.time = 1.0f;
    EXPECT_TRUE(eval(kill)) << "no enemies at the first evaluation";

    // The first trigger has already counted and found nothing, so the timing is checked with a new
    // trigger in a second world.
    Game other;
    auto fresh = createTrigger(other, ObjectBuilder(Class::TriggerKillAllEnemy, 1).get());
    TestActor* alien = living(other, ActorKind::Alien, 1.3f);
    living(other, ActorKind::Saucer, 5.0f); // not an enemy for this count
    other.timer.time = 10.0f;
    EXPECT_FALSE(fresh->getTrigger()->eval());
    // Damage of 2 exceeds the alien's 1.3 energy, so it is dead from here on. The count made at
    // 10.0 still stands at 10.4 and is replaced at 10.51, just over half a second later.
    alien->energy->damage(2);
    other.timer.time = 10.4f;
    EXPECT_FALSE(fresh->getTrigger()->eval()) << "noticed only at the next count";
    other.timer.time = 10.51f;
    EXPECT_TRUE(fresh->getTrigger()->eval());
}

TEST_F(TriggerWorld, SheepAliveAgainstItsMinimum) {
    // The first trigger has no minimum, so it holds with no sheep at all. The second needs two, so
    // one living sheep is not enough.
    ObjectBuilder none(Class::TriggerSheepAlive, 1), two(Class::TriggerSheepAlive, 2);
    two.with(Key::MinSheep, "2");
    Actor* zero = make(none);
    Actor* needTwo = make(two);
    EXPECT_TRUE(eval(zero));
    living(game, ActorKind::Sheep, 1);
    EXPECT_FALSE(eval(needTwo));
    living(game, ActorKind::Sheep, 1);
    EXPECT_TRUE(eval(needTwo));
    EXPECT_EQ(needTwo->getTrigger()->text(), "Protect the sheep");
}

TEST_F(TriggerWorld, EnterSeesLivingSoldiersAndVehiclesAndAnyImpostor) {
    ObjectBuilder box(Class::TriggerEnter, 1);
    box.with(Key::X, "100")
        .with(Key::Y, "100")
        .with(Key::Width, "50")
        .with(Key::Height, "50")
        .with(Key::HasObjective, "1")
        .with(Key::ObjectiveText, "Reach the hut");
    Actor* enter = make(box);
    EXPECT_EQ(enter->getTrigger()->text(), "Reach the hut");
    EXPECT_FALSE(eval(enter));

    // Adds a living or dead actor of the given kind and puts its body on the map, so each check
    // below differs only in kind, energy and place.
    auto place = [&](ActorKind kind, float energy, Vector2 p) {
        TestActor* a = living(game, kind, energy);
        a->giveBody(BodyMaterial::Recruit, p);
        game.map.add(a->body.get());
        return a;
    };
    TestActor* dead = place(ActorKind::Recruit, -0.5f, {120, 120});
    EXPECT_FALSE(eval(enter)) << "a dead soldier's body does not count";
    // The box spans 100 to 150 and the body reaches 10 to each side, so at x 160 its left edge is
    // exactly 150. Sharing an edge is not entering.
    TestActor* outside = place(ActorKind::Recruit, 1, {100 + 50 + 10, 120}); // box starts at x 150: touching
    EXPECT_FALSE(eval(enter));
    TestActor* ghost = place(ActorKind::RecruitImpostor, -1, {125, 125});
    EXPECT_TRUE(eval(enter)) << "an impostor counts in any state";
    // Taking the impostor's body off the map leaves the vehicle as the only thing that can satisfy
    // the next check. At 95 its body reaches into the box, though its centre is outside.
    game.map.remove(ghost->body.get());
    place(ActorKind::Vehicle, 2, {95, 95});
    EXPECT_TRUE(eval(enter)) << "a parked vehicle overlapping the box";
    (void)dead;
    (void)outside;
}

// A box without X or Y starts at 0 on that axis: a soldier reaching half a
// unit past the level's top or left edge is inside it.
TEST_F(TriggerWorld, EnterBoxWithoutACornerStartsAtTheOrigin) {
    for (Vector2 p : {Vector2(25, -9.5f), Vector2(-9.5f, 25)}) {
        SCOPED_TRACE(p.x);
        ObjectBuilder box(Class::TriggerEnter, 1);
        box.with(Key::Width, "50").with(Key::Height, "50");
        Actor* enter = make(box);
        TestActor* a = living(game, ActorKind::Recruit, 1);
        a->giveBody(BodyMaterial::Recruit, p);
        game.map.add(a->body.get());
        EXPECT_TRUE(eval(enter));
        // The body is removed so that the second position is tested on its own.
        game.map.remove(a->body.get());
    }
}

TEST_F(TriggerWorld, EnergyWatchesOneActor) {
    // The kind is None because this trigger looks at the energy of one linked actor and not at
    // what it is.
    TestActor* watched = living(game, ActorKind::None, 1.0f);
    byId[5] = watched;
    Actor* plain = addTestActor(game);
    byId[6] = plain;
    ObjectBuilder a(Class::TriggerEnergy, 1), b(Class::TriggerEnergy, 2), c(Class::TriggerEnergy, 3);
    a.with(Key::WatchedActor, "5");
    b.with(Key::WatchedActor, "6");
    Actor* onBuilding = make(a);
    Actor* onPlain = make(b);
    Actor* onNothing = make(c);
    link();
    EXPECT_TRUE(eval(onBuilding));
    EXPECT_TRUE(eval(onPlain)) << "the infinite energy reads alive";
    EXPECT_FALSE(eval(onNothing));
    watched->energy->damage(1);
    EXPECT_FALSE(eval(onBuilding));
    // The energy is restored before the removal, so the false result below can only come from the
    // actor being gone.
    watched->energy->setValue(1);
    game.removeActor(watched);
    step();
    EXPECT_FALSE(eval(onBuilding)) << "stays false once the actor is gone";
}

TEST_F(TriggerWorld, MoneyPickupAndRunOverWithoutTheirTargets) {
    ObjectBuilder money(Class::TriggerMoney, 1), pickup(Class::TriggerPickup, 2),
        runOver(Class::TriggerRunOverCount, 3);
    money.with(Key::Amount, "50").with(Key::ObjectiveText, "Collect $50");
    pickup.with(Key::WatchedPickup, "9").with(Key::HasObjective, "true").with(Key::ObjectiveText, "not read");
    runOver.with(Key::RunOverActor, "9");
    Actor* m = make(money);
    Actor* p = make(pickup);
    Actor* r = make(runOver);
    // Both the pickup trigger and the run-over trigger name id 9, which is a sheep and so neither
    // a pickup nor a vehicle.
    byId[9] = addTestActor(game, ActorKind::Sheep);
    link();
    EXPECT_FALSE(eval(m));
    EXPECT_FALSE(m->getTrigger()->isObjective());
    EXPECT_EQ(m->getTrigger()->text(), "Collect $50");
    // An amount equal to the target is enough.
    game.money = 50;
    EXPECT_TRUE(eval(m));
    EXPECT_FALSE(eval(p)) << "a watched actor that is no pickup is never collected";
    EXPECT_EQ(p->getTrigger()->text(), "Collect pickup");
    EXPECT_TRUE(p->getTrigger()->isObjective());
    EXPECT_FALSE(eval(r)) << "no Trigger link, no vehicle";
}

// A run-over count evaluates its Trigger link each time it is asked, so the
// link's memo fills and its delays advance; without a vehicle it stays false.
TEST_F(TriggerWorld, RunOverEvaluatesItsLinkEveryTime) {
    InputTrigger* in = input(4);
    ObjectBuilder runOver(Class::TriggerRunOverCount, 3);
    runOver.with(Key::Trigger, "4");
    Actor* r = make(runOver);
    link();
    // The link goes through both values to show that its answer is asked for but cannot make the
    // count true without a vehicle.
    for (bool value : {false, true, false}) {
        in->value = value;
        int before = in->evals;
        EXPECT_FALSE(eval(r));
        EXPECT_EQ(in->evals, before + 1) << value;
    }
}

// The amount wraps to an unsigned 32-bit number before the comparison: -2147483648 becomes
// 4294967296 - 2147483648 = 2147483648, so 2147483647 falls one short and 2147483648 meets it.
TEST_F(TriggerWorld, MoneyComparesUnsigned) {
    struct Case {
        char const* amount;
        uint32_t money;
        bool met;
    } cases[] = {
        {"50", 49, false},
        {"50", 50, true},
        {"-1", 0, false}, // reads as 4294967295, not as below zero
        {"-1", 4294967294u, false},
        {"-1", 4294967295u, true},
        {"-2147483648", 2147483647u, false},
        {"-2147483648", 2147483648u, true},
    };
    for (Case const& c : cases) {
        Game world;
        ObjectBuilder o(Class::TriggerMoney, 1);
        o.with(Key::Amount, c.amount);
        auto trigger = createTrigger(world, o.get());
        world.money = c.money;
        EXPECT_EQ(trigger->getTrigger()->eval(), c.met) << "amount " << c.amount << ", money " << c.money;
    }
}

TEST_F(TriggerWorld, CheckpointsInAllModeWaitForEveryMark) {
    // No first checkpoint is given, which puts the objective in all mode: it holds when no mark is
    // left in the world, and so also when there never was one.
    Actor* dots = make(ObjectBuilder(Class::TriggerCheckpoints, 1));
    link();
    EXPECT_EQ(dots->getTrigger()->text(), "Collect all the dots");
    EXPECT_TRUE(eval(dots));
    // A plain test actor of this kind is enough, since marks are recognised here by kind and not
    // by class.
    TestActor* mark = addTestActor(game, ActorKind::CheckpointMark);
    EXPECT_FALSE(eval(dots));
    step();
    EXPECT_EQ(dots->nextThinkTime, -1) << "all mode never thinks again";
    game.removeActor(mark);
    step();
    EXPECT_TRUE(eval(dots));
}

TEST_F(TriggerWorld, RulesActOnceTheirTriggerHolds) {
    InputTrigger* go = input(10);
    // The second rule gets no trigger. The saucer rule gets one, but the world holds no golden
    // saucer, so both have nothing to wait for and stop thinking after the first step.
    ObjectBuilder killObject(Class::KillAllEnemy, 1), idle(Class::KillAllEnemy, 2),
        saucerRule(Class::DestroyGoldenSaucer, 3);
    killObject.with(Key::Trigger, "10");
    saucerRule.with(Key::Trigger, "10");
    auto* kill = static_cast<KillAllEnemy*>(game.addActor(std::make_unique<KillAllEnemy>(game, killObject.get())));
    auto* lazy = static_cast<KillAllEnemy*>(game.addActor(std::make_unique<KillAllEnemy>(game, idle.get())));
    auto* saucer =
        static_cast<DestroyGoldenSaucer*>(game.addActor(std::make_unique<DestroyGoldenSaucer>(game, saucerRule.get())));
    byId[1] = kill;
    byId[2] = lazy;
    byId[3] = saucer;
    // The rule takes 3 energy from each enemy: 1.3 falls to -1.7 and 4.0 to 1.0, while the sheep
    // keeps its 1.0.
    TestActor* weak = living(game, ActorKind::Alien, 1.3f);
    TestActor* strong = living(game, ActorKind::Robot, 4.0f);
    TestActor* bystander = living(game, ActorKind::Sheep, 1.0f);
    link();

    step();
    EXPECT_EQ(lazy->nextThinkTime, -1) << "no trigger: never thinks again";
    EXPECT_EQ(saucer->nextThinkTime, -1) << "no golden saucer: never thinks again";
    EXPECT_EQ(kill->kind(), ActorKind::Rule);
    go->value = true;
    // The rule has just asked its trigger and waits a second before asking again. At 60 steps a
    // second, 61 steps are enough to reach that next ask, after which the rule acts and removes
    // itself.
    step(61);
    EXPECT_FALSE(game.contains(kill));
    EXPECT_LT(weak->energy->getValue(), 0);
    EXPECT_FLOAT_EQ(strong->energy->getValue(), 1.0f) << "more than 3 energy survives";
    EXPECT_FLOAT_EQ(bystander->energy->getValue(), 1.0f);
}

// While their triggers stay false, the kill-all rule asks its own once a
// second and the golden saucer's rule five times a second.
TEST_F(TriggerWorld, RulesAskTheirTriggersAtTheirOwnPace) {
    // Each rule has an input of its own, so the two evaluation counts do not mix.
    InputTrigger* killGo = input(10);
    InputTrigger* saucerGo = input(11);
    ObjectBuilder killObject(Class::KillAllEnemy, 1), saucerRule(Class::DestroyGoldenSaucer, 2),
        golden(Class::Saucer, 3);
    killObject.with(Key::Trigger, "10");
    saucerRule.with(Key::Trigger, "11");
    // Without a golden saucer in the world the saucer rule would stop thinking at once and never
    // ask.
    golden.with(Key::Golden, "true").with(Key::Energy, "100");
    byId[1] = game.addActor(std::make_unique<KillAllEnemy>(game, killObject.get()));
    byId[2] = game.addActor(std::make_unique<DestroyGoldenSaucer>(game, saucerRule.get()));
    byId[3] = game.addActor(createStructure(game, golden.get()));
    link();
    runFor(2.5f);
    EXPECT_EQ(killGo->evals, 3) << "at 0, 1 and 2 s";
    // Every 0.2 s, each wait rounded up to whole steps.
    EXPECT_GE(saucerGo->evals, 11);
    // Waits of exactly 12 steps give asks from 0 to 2.4 s, 13 in all. If rounding makes each wait
    // 13 steps, 12 asks fit into the 150 steps. The range leaves room for such rounding.
    EXPECT_LE(saucerGo->evals, 13);
}

namespace {

// A hint pickup at (200, 200) watched by a pickup trigger, and a controlled unit standing on it.
struct PickupLevel : TestWorld {
    explicit PickupLevel(bool respawn) {
        level.size = {1000, 1000};
        objects.emplace_back(Class::PickupHint, 30);
        objects.back().at({200, 200});
        if (respawn)
            objects.back().with(LevelData::PropertyKey::Respawn, "true");
        objects.emplace_back(Class::TriggerPickup, 31);
        objects.back().with(LevelData::PropertyKey::WatchedPickup, "30");
        for (ObjectBuilder const& o : objects)
            level.objects.push_back(o.get());
        CampaignRoster roster;
        createLevelActors(game, level, roster);
        // The loader owns the actors, so the pickup and its trigger are found again by kind and by
        // trigger class.
        for (auto& a : game.actors) {
            if (a->kind() == ActorKind::Pickup)
                pickup = a.get();
            if (Trigger* t = a->getTrigger(); t && t->getClass() == Class::TriggerPickup)
                trigger = t;
        }
    }
    bool collected() {
        // Clearing first makes the trigger look again instead of repeating a remembered answer.
        game.evaluator->clear();
        return game.evaluator->eval(trigger);
    }
    void walkOn() {
        unit = static_cast<TestUnit*>(game.addActor(std::make_unique<TestUnit>(game)));
        unit->giveBody(BodyMaterial::Recruit, {200, 200});
        game.map.add(unit->body.get());
        game.playerController->setPlayer(unit);
    }

    LevelData level;
    std::vector<ObjectBuilder> objects;
    Actor* pickup = nullptr;
    Trigger* trigger = nullptr;
    TestUnit* unit = nullptr;
};

}

TEST(PickupTrigger, TrueOnceCollectedAndAfterThePickupLeaves) {
    PickupLevel l(false);
    ASSERT_TRUE(l.pickup && l.trigger);
    // Steps without a unit show that the pickup is not collected by time alone.
    l.step(3);
    EXPECT_FALSE(l.collected());
    l.walkOn();
    l.step(3);
    EXPECT_FALSE(l.game.contains(l.pickup));
    EXPECT_TRUE(l.collected()) << "remembered after the pickup left the world";
}

TEST(PickupTrigger, RespawningPickupStaysInertAndTheTriggerStaysTrue) {
    PickupLevel l(true);
    l.walkOn();
    l.step(5);
    // The respawning pickup is still in the world, so the trigger cannot take its absence as the
    // sign of collection.
    EXPECT_TRUE(l.game.contains(l.pickup));
    EXPECT_TRUE(l.collected());
}

TEST_F(TriggerWorld, SheepInPenNeedsALivingSheepAndLoseFollowsItsLink) {
    Actor* pen = make(ObjectBuilder(Class::TriggerSheepInPen, 1));
    EXPECT_EQ(pen->getTrigger()->text(), "Get sheep into pen");
    EXPECT_FALSE(eval(pen)) << "no sheep lives: none is penned";
    living(game, ActorKind::Sheep, -1); // a dead sheep is not asked
    EXPECT_FALSE(eval(pen));

    InputTrigger* x = input(10);
    ObjectBuilder loseObject(Class::TriggerLose, 2);
    loseObject.with(Key::Trigger, "10");
    // The returned trigger is not kept, because the game itself asks it while stepping and turns a
    // true answer into a failed mission.
    make(loseObject);
    link();
    game.initialize();
    step();
    EXPECT_EQ(game.state, GameState::Playing);
    x->value = true;
    step();
    EXPECT_EQ(game.state, GameState::Failed);
}
