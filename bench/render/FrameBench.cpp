#include "Common/platform/Gfx.h"
#include "bench/render/LevelScene.h"
#include "game/levels/LevelRegistry.h"
#include "game/shell/Globals.h"

#include <benchmark/benchmark.h>

namespace {

// The level with the most ground to draw.
int largestLevel() {
    int best = 0;
    for (int i = 1; i < getLevelCount(); ++i) {
        LevelData const& l = getLevelData(unsigned(i));
        LevelData const& b = getLevelData(unsigned(best));
        if (size_t(l.width) * size_t(l.height) + l.objects.size() >
            size_t(b.width) * size_t(b.height) + b.objects.size())
            best = i;
    }
    return best;
}

}

// One played frame of the largest level drawn through the back buffer into a
// 1024 x 768 window under the software renderer, waiting for the picture.
static void FrameOfLargestLevel(benchmark::State& state) {
    LevelScene scene;
    int level = largestLevel();
    if (!scene.open(1024, 768, level)) {
        state.SkipWithError("no display");
        return;
    }
    state.SetLabel(getLevelData(unsigned(level)).file);

    uint8_t pixel[4];
    for (auto _ : state) {
        scene.drawBackBuffer();
        gfx::PassDesc window;
        window.width = 1024;
        window.height = 768;
        gfx::beginPass(window);
        engine.backBuffer.render();
        gfx::endPass();
        // Reading a pixel back waits until the frame is really drawn.
        gfx::readPixels({}, 0, 0, 1, 1, pixel);
        scene.context.swap();
    }
}
BENCHMARK(FrameOfLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
