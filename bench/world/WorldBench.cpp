/*
 * Measures how long a world step and the map's spatial queries take on the registered level with
 * the most objects. Loading and spawning happen before the state loop, so they stay out of the
 * timing. The step benchmarks let one world run on from iteration to iteration, while the query
 * benchmark fills its world once and never steps it. Walkers add load through their think, which
 * steers an agent and queries the same map.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Common/Random.h"
#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Game.h"
#include "game/world/LevelStart.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentSliding.h"

namespace {

// A creature that walks between random points with a sliding agent, as aliens and sheep do.
class Walker : public Actor {
public:
    // Members are initialised in declaration order, so body and check must stay declared before
    // agent, which takes their addresses.
    Walker(Game& game, Vector2 p)
        : game(game),
          body(this, BodyMaterial::Creature, std::make_unique<MotionModelLinear>(p, 110.0f)),
          check(&game.map),
          agent(&body, &check) {
        body.addBox(20, 20);
        check.addBlockingMaterial(BodyMaterial::Building);
        check.addBlockingMaterial(BodyMaterial::Obstacle);
        check.addBlockingMaterial(BodyMaterial::DeepWater);
        check.addBlockingMaterial(BodyMaterial::Border);
        // The box is added first, so the body has its shape when the map receives it.
        game.map.add(&body);
    }
    float think() override {
        // A goal is kept while the state is Straight; any other state draws a new one.
        if (agent.getState() != PathFindingAgent::Straight)
            agent.setGoal(randomPoint());
        agent.move(game.timer.stepLength());
        // A look around, as a creature searching for a target does.
        game.map.anyInRadius(body.getPosition(), 150, [](Body* b) { return b->material == BodyMaterial::Recruit; });
        return 0;
    }
    ActorKind kind() const override { return ActorKind::Sheep; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &check; }

private:
    // The remainder stays below 1000, so a point never reaches the far edge: on a level 2000 wide,
    // 999 gives x = 1998.
    Vector2 randomPoint() const {
        Vector2 size = game.map.levelSize;
        return {size.x * float(Random::xorshift128() % 1000) / 1000,
                size.y * float(Random::xorshift128() % 1000) / 1000};
    }
    Game& game;
    Body body;
    MapBlockingCheck check;
    PathFindingAgentSliding agent;
};

// The comparison is strict, so the lowest index wins a tie: object counts 5, 9, 9 give 1. At least
// one level must be registered, as the result is used as an index unchecked.
int largestLevel() {
    int best = 0;
    for (int i = 1; i < getLevelCount(); ++i)
        if (getLevelData(unsigned(i)).objects.size() > getLevelData(unsigned(best)).objects.size())
            best = i;
    return best;
}

// The largest registered level, started as every level is.
void loadLargestLevel(Game& game) {
    int const index = largestLevel();
    game.clear();
    CampaignRoster roster;
    startLevelWorld(game, getLevelData(unsigned(index)), uint32_t(index), roster);
}

// Needs a loaded level, since the points are scaled by its size. They are not tested against the
// map, so a walker may start on top of a blocking body.
void addWalkers(Game& game, int n) {
    Vector2 size = game.map.levelSize;
    for (int i = 0; i < n; ++i) {
        Vector2 p(size.x * float(Random::xorshift128() % 1000) / 1000,
                  size.y * float(Random::xorshift128() % 1000) / 1000);
        game.addActor(std::make_unique<Walker>(game, p));
    }
}

// One step of the largest registered level as loaded (its actors as far as they are built).
void BM_StepLargestLevel(benchmark::State& state) {
    auto game = std::make_unique<Game>();
    loadLargestLevel(*game);
    for (auto _ : state)
        game->updateStep();
    // Read after the loop, so this is the number of actors at the end of the timing, not at its
    // start.
    state.counters["actors"] = double(game->actors.size());
    state.SetLabel(getLevelData(unsigned(largestLevel())).file);
}
BENCHMARK(BM_StepLargestLevel)->Unit(benchmark::kMicrosecond);

// The largest level with several hundred walking creatures added.
void BM_StepLargestLevelWithCrowd(benchmark::State& state) {
    auto game = std::make_unique<Game>();
    loadLargestLevel(*game);
    addWalkers(*game, int(state.range(0)));
    for (auto _ : state)
        game->updateStep();
    state.counters["actors"] = double(game->actors.size());
}
// Each argument is a run of its own with a freshly loaded level, so the 500 walkers do not join
// the earlier 200.
BENCHMARK(BM_StepLargestLevelWithCrowd)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

struct QueryWorld {
    QueryWorld() {
        loadLargestLevel(game);
        addWalkers(game, 300);
        Vector2 size = game.map.levelSize;
        for (int i = 0; i < 1024; ++i)
            points.push_back({size.x * float(Random::xorshift128() % 1000) / 1000,
                              size.y * float(Random::xorshift128() % 1000) / 1000});
    }
    Game game;
    std::vector<Vector2> points;
};

void BM_MapQueries(benchmark::State& state) {
    // Static, so the costly world is built on the first call and all four query kinds work on the
    // same bodies and points.
    static QueryWorld world;
    Map const& map = world.game.map;
    auto const& points = world.points;
    size_t i = 0;
    size_t found = 0;
    for (auto _ : state) {
        // The mask wraps the index and works because 1024 is a power of two: after points[1023]
        // comes points[0], which is also q for that last p.
        Vector2 p = points[i++ & 1023];
        Vector2 q = points[i & 1023];
        switch (state.range(0)) {
        case 0:
            found += map.getAt(p).size();
            break;
        case 1:
            found += map.getTouchingBox(p, 40, 40).size();
            break;
        case 2:
            found += map.getInRadius(p, 100).size();
            break;
        case 3:
            // A quarter of the way to q keeps the line short: from (0, 0) towards (800, 400) it
            // ends at (200, 100).
            found += map.getOnLine(p, p + (q - p) * 0.25f).size();
            break;
        }
    }
    // Using the sum keeps the compiler from dropping queries whose results nobody reads.
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(int64_t(state.iterations()));
    // Indexed by the benchmark argument, so the order must match the cases above and the range
    // registered below.
    static char const* names[] = {"point", "box 40", "radius 100", "segment"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_MapQueries)->DenseRange(0, 3);

}
