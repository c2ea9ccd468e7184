#include "EnemyWorld.h"

#include "Common/Random.h"
#include "game/effects/FX.h"
#include "game/effects/FXList.h"
#include "game/enemies/Brain.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/squad/Mark.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Key = LevelData::PropertyKey;

// A generator owned by a dummy with its own energy, spawning at a mark.
struct GeneratorWorld : EnemyWorld {
    GeneratorWorld(std::vector<std::pair<Key, std::string>> patterns, bool withSpawnMark = true) {
        owner = add(std::make_unique<TargetDummy>(game, Vector2{1500, 1500}, 5.0f, ActorKind::Saucer), 1);
        game.map.add(&owner->body);
        if (withSpawnMark) {
            add(createMark(game, object(Class::Mark, 2, {400, 400})), 2);
        }
        patterns.push_back({Key::Owner, "1"});
        patterns.push_back({Key::SpawnMark, "2"});
        generator = add(std::make_unique<EnemyGenerator>(game, object(Class::EnemyGenerator, 3, {0, 0}, patterns)), 3);
        trigger = add(std::make_unique<FlagTrigger>(), 4);
        link();
    }

    int whiteSmoke() const {
        int n = 0;
        for (FX const& fx : game.fx->effects) {
            n += fx.kind == FXKind::WhiteSmoke ? 1 : 0;
        }
        return n;
    }

    TargetDummy* owner;
    EnemyGenerator* generator;
    FlagTrigger* trigger;
};

TEST(EnemyGenerator, SpawnsOneAtOnceThenEachAfterItsInterval) {
    GeneratorWorld w({{Key::Pattern0, "spawn Brain 3 0.4, delay 100"}});
    std::vector<float> times;
    std::vector<int> smoke;
    int seen = 0;
    w.stepUntil(3.0f, [&] {
        // Made during the think pass, a brain is counted at the end of that step.
        if (w.count(ActorKind::Brain) > seen) {
            seen = w.count(ActorKind::Brain);
            times.push_back(w.now());
            smoke.push_back(w.whiteSmoke());
        }
        return false;
    });
    ASSERT_EQ(times.size(), 3u);
    float const step = w.game.timer.stepLength();
    EXPECT_FLOAT_EQ(times[0], step);
    EXPECT_GT(times[1], times[0] + 0.4f);
    EXPECT_LE(times[1], times[0] + 0.4f + step * 1.01f);
    EXPECT_GT(times[2], times[1] + 0.4f);
    EXPECT_LE(times[2], times[1] + 0.4f + step * 1.01f);
    // Only the first enemy of a wave comes with a smoke ring.
    EXPECT_GT(smoke[0], 0);
    EXPECT_EQ(smoke[1], smoke[0]);
    EXPECT_EQ(smoke[2], smoke[0]);
    EXPECT_EQ(w.generator->getIndex(), 1);
}

TEST(EnemyGenerator, TheSmokeRingPuffsTwentyUnitsOutInItsEightDirectionsInOrder) {
    float const r = 20 / std::sqrt(2.0f);
    Vector2 const ring[8] = {{0, 20}, {-r, r}, {-20, 0}, {-r, -r}, {0, -20}, {r, -r}, {20, 0}, {r, r}};
    int seen[8] = {};
    // Each ring draws its own chances; several rings show every direction.
    for (int wave = 0; wave < 6; ++wave) {
        for (int skip = 0; skip < wave; ++skip)
            randomFraction();
        GeneratorWorld w({{Key::Pattern0, "spawn Brain 1 0, delay 100"}});
        w.step(1);
        ASSERT_EQ(w.count(ActorKind::Brain), 1);
        int last = -1;
        for (FX const& fx : w.game.fx->effects) {
            if (fx.kind != FXKind::WhiteSmoke)
                continue;
            Vector2 const offset = fx.position - Vector2(400, 400);
            int at = -1;
            for (int d = 0; d < 8; ++d)
                if (std::abs(offset.x - ring[d].x) < 1e-3f && std::abs(offset.y - ring[d].y) < 1e-3f)
                    at = d;
            ASSERT_NE(at, -1) << "a puff off the ring at " << offset.x << "," << offset.y;
            EXPECT_GT(at, last) << "the ring goes round in its own order";
            last = at;
            ++seen[at];
        }
    }
    for (int d = 0; d < 8; ++d)
        EXPECT_GT(seen[d], 0) << "direction " << d;
}

TEST(EnemyGenerator, LimitHoldsTheCountAndRecountsEveryFourSeconds) {
    GeneratorWorld w({{Key::Pattern0, "limit Brain 3, spawn Brain 1 0, run 0"}});
    w.stepUntil(2.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), 3);

    Brain* victim = nullptr;
    for (auto const& a : w.game.actors) {
        if (a->kind() == ActorKind::Brain) {
            victim = static_cast<Brain*>(a.get());
        }
    }
    victim->getEnergy()->damage(5.0f);
    float const killed = w.now();
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return w.count(ActorKind::Brain) == 2; }));
    EXPECT_TRUE(w.stepUntil(5.0f, [&] { return w.count(ActorKind::Brain) == 3; }));
    // The limit waits 4 s between counts, so the gap is refilled within that.
    EXPECT_LT(w.now() - killed, 4.1f);
    w.stepUntil(5.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), 3);
}

TEST(EnemyGenerator, DelaysWaitTheirSecondsOnce) {
    struct Case {
        char const* script;
        float wait; // game time from the first step to the brain
    };
    const Case cases[] = {
        {"delay 2.5, spawn Brain 1 0", 2.5f},
        {"delay 0, spawn Brain 1 0", 1.0f / 60.0f}, // until the next step
        {"delay -1, spawn Brain 1 0", 0.0f},        // no wait at all
        {"delay -3, spawn Brain 1 0", 0.0f},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.script);
        GeneratorWorld w({{Key::Pattern0, c.script}});
        w.step(1);
        float const first = w.now();
        if (c.wait == 0) {
            EXPECT_EQ(w.count(ActorKind::Brain), 1);
            continue;
        }
        EXPECT_EQ(w.count(ActorKind::Brain), 0);
        EXPECT_TRUE(w.stepUntil(3.0f, [&] { return w.count(ActorKind::Brain) == 1; }));
        EXPECT_NEAR(w.now() - first, c.wait, 1.1f / 60.0f);
    }
}

TEST(EnemyGenerator, WaitsForItsTrigger) {
    GeneratorWorld w({{Key::Pattern0, "trigger 4, spawn Brain 1 0"}});
    w.stepUntil(2.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), 0);
    w.trigger->value = true;
    // Polled every half second.
    EXPECT_TRUE(w.stepUntil(0.55f, [&] { return w.count(ActorKind::Brain) == 1; }));
}

TEST(EnemyGenerator, RunsEndFinishOrHaltIt) {
    struct Case {
        char const* script;
        int pattern;
    };
    const Case cases[] = {
        {"run 3", -1},                   // no such pattern property: finished
        {"run -1", -1},                  // finished
        {"run 12", 12},                  // halted for good
        {"delay 0, run 1", -1},          // pattern 1 is empty
        {"SPAWN aLIEN 10 4, RUN 0", -1}, // nothing it understands
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.script);
        GeneratorWorld w({{Key::Pattern0, c.script}});
        w.step(5);
        EXPECT_EQ(w.generator->getPattern(), c.pattern);
        EXPECT_TRUE(w.contains(w.generator));
        EXPECT_EQ(w.count(ActorKind::Alien) + w.count(ActorKind::Brain), 0);
    }
}

TEST(EnemyGenerator, ScriptThatNeverWaitsCannotHangAStep) {
    // Without a spawn point every spawn ends at once, so this pattern loops
    // inside one step unless the generator bounds it.
    GeneratorWorld w({{Key::Pattern0, "spawn Brain 5 1, run 0"}}, false);
    w.step(3);
    EXPECT_EQ(w.generator->getPattern(), 0);
    EXPECT_EQ(w.count(ActorKind::Brain), 0);

    // With a spawn point each pass makes one enemy and no wait; the bound
    // spreads them over steps instead of flooding one.
    GeneratorWorld flood({{Key::Pattern0, "spawn Brain 1 0, run 0"}});
    flood.step(1);
    int const first = flood.count(ActorKind::Brain);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, EnemyGenerator::MaxStatementsPerStep);
    flood.step(1);
    EXPECT_GT(flood.count(ActorKind::Brain), first);
}

TEST(EnemyGenerator, OwnerDestroyedEndsTheWaves) {
    GeneratorWorld w({{Key::Pattern0, "spawn Brain 1 0, delay 0.5, run 0"}});
    w.stepUntil(1.0f);
    int const made = w.count(ActorKind::Brain);
    EXPECT_GE(made, 2);
    w.owner->energy.damage(10.0f);
    w.step(1);
    EXPECT_FALSE(w.contains(w.generator));
    // The owner's body is the owner's business: the generator's removal must
    // not take it off the map.
    EXPECT_TRUE(w.game.map.isRegistered(&w.owner->body));
    w.stepUntil(3.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), made);
}

TEST(EnemyGenerator, WithoutAnOwnerItNeverSpawns) {
    EnemyWorld w;
    auto* saucer = w.add(std::make_unique<TargetDummy>(w.game, Vector2{1500, 1500}, 5.0f, ActorKind::Saucer), 1);
    w.game.map.add(&saucer->body);
    w.add(createMark(w.game, w.object(Class::Mark, 2, {400, 400})), 2);
    w.add(std::make_unique<EnemyGenerator>(
              w.game, w.object(Class::EnemyGenerator, 3, {0, 0},
                               {{Key::Pattern0, "spawn Brain 1 0, delay 0.5, run 0"}, {Key::SpawnMark, "2"}})),
          3);
    w.link();
    w.stepUntil(2.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), 0);
}

TEST(EnemyGenerator, OwnerRemovedFromTheWorldEndsIt) {
    GeneratorWorld w({{Key::Pattern0, "delay 1, spawn Brain 1 0, run 0"}});
    w.step(1);
    w.game.removeActor(w.owner);
    w.step(2);
    EXPECT_FALSE(w.contains(w.generator));
    EXPECT_EQ(w.count(ActorKind::EnemyGenerator), 0);
    w.stepUntil(2.0f);
    EXPECT_EQ(w.count(ActorKind::Brain), 0);
}

} // namespace
