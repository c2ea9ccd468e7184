#include <benchmark/benchmark.h>

#include "game/campaign/CampaignRoster.h"
#include "game/diagnostics/SoakRun.h"
#include "game/levels/LevelRegistry.h"
#include "game/squad/PlayerControls.h"
#include "game/world/Game.h"
#include "game/world/LevelStart.h"

namespace {

// The level the soak benchmark plays: the largest one.
int largestLevel() {
    int named = findLevelFile("grass-cars-that-go-boom.xml");
    if (named != -1)
        return named;
    int best = 0;
    for (int i = 1; i < getLevelCount(); ++i)
        if (getLevelData(unsigned(i)).objects.size() > getLevelData(unsigned(best)).objects.size())
            best = i;
    return best;
}

// The level start of the shell, without its cameras and captions.
void load(Game& game, PlayerControls& controls, int index) {
    game.clear();
    CampaignRoster roster;
    startLevelWorld(game, getLevelData(unsigned(index)), uint32_t(index), roster);
    controls.resetForLevel();
}

// One iteration is a whole soak run (3600 steps) of the largest level; the
// level load is not timed. Target: under 0.5 s per iteration.
void SoakOfLargestLevel(benchmark::State& state) {
    int const index = largestLevel();
    state.SetLabel(getLevelData(unsigned(index)).file);
    Game game;
    PlayerControls controls;
    for (auto _ : state) {
        state.PauseTiming();
        load(game, controls, index);
        state.ResumeTiming();
        runSoak(game, controls);
    }
    game.clear();
    state.SetItemsProcessed(state.iterations() * 3600);
}
BENCHMARK(SoakOfLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}
