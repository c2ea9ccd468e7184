#include "game/levels/LevelRegistry.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"

#include <benchmark/benchmark.h>

namespace {

// The level with the most ground and objects to draw.
int busiestLevel() {
    int best = 0;
    auto weight = [](LevelData const& l) { return size_t(l.width) * size_t(l.height) + l.objects.size(); };
    for (int i = 1; i < getLevelCount(); ++i)
        if (weight(getLevelData(unsigned(i))) > weight(getLevelData(unsigned(best))))
            best = i;
    return best;
}

}

// The CPU cost of drawing one played frame of the busiest level: the camera,
// the ground, every actor and the effects queued, then
// sorted and turned into vertices. No GPU is involved.
static void DrawBusiestLevel(benchmark::State& state) {
    engine.screen.size = {800, 600};
    engine.sprites.passes.clear();
    engine.sprites.passes.emplace_back();
    SpriteRenderer::Pass& pass = engine.sprites.passes[0];
    pass.capacity = 10000;
    pass.sprites.reserve(10000);
    pass.vertices.reserve(40000);
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    for (Animation* animation : Animations::all)
        resolveAnimation(*animation);
    if (cameraSwitcher.cameras.empty())
        createCameras();
    int level = busiestLevel();
    loadLevel(level);
    state.SetLabel(getLevelData(unsigned(level)).file);

    size_t queued = 0;
    for (auto _ : state) {
        pass.sprites.clear();
        cameraSwitcher.updateCameras(1.0f, engine.screen.size);
        cameraSwitcher.applyToCanvas(engine.canvas);
        renderGame();
        queued = pass.sprites.size();
        SpriteRenderer::buildVertices(pass.sprites, pass.order, pass.orderScratch, pass.vertices);
        benchmark::DoNotOptimize(pass.vertices.data());
    }
    state.counters["sprites"] = double(queued);
    engine.sprites.passes.clear();
}
BENCHMARK(DrawBusiestLevel)->Unit(benchmark::kMillisecond);
