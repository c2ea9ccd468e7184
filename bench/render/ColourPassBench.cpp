#include "Common/BackBuffer.h"
#include "Common/platform/Gfx.h"
#include "Common/platform/HeadlessContext.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

// The colour pass alone: an 800 x 600 back buffer of noise shown in a
// 1024 x 768 window, through the plain pass and through the full grading.
// Reports the processor milliseconds a frame, all threads of the process
// (the software rasteriser draws in its own).
namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The graded pass whatever the device: the back buffer's own pipeline with
// neutral settings, as render draws it where the plain pass is not taken.
void drawGraded(BackBuffer& backBuffer) {
    if (backBuffer.cornersChanged) {
        gfx::updateBuffer(backBuffer.bindings.vertexBuffers[1], backBuffer.corners.data(), sizeof backBuffer.corners);
        backBuffer.cornersChanged = false;
    }
    gfx::applyPipeline(backBuffer.pipeline);
    gfx::applyBindings(backBuffer.bindings);
    float const neutral[4] = {1, 1, 0, 0};
    gfx::applyUniforms(0, neutral, sizeof neutral);
    gfx::draw(0, 4, 1);
}

void run(benchmark::State& state, bool plain) {
    HeadlessContext context;
    if (!context.open(1024, 768) || !gfx::setup({})) {
        state.SkipWithError("no display");
        return;
    }
    {
        BackBuffer backBuffer;
        backBuffer.init();
        backBuffer.resize({800, 600}, 1, {0, 0});
        std::vector<uint8_t> noise(800 * 600 * 4);
        for (size_t i = 0; i < noise.size(); ++i)
            noise[i] = uint8_t(i * 2654435761u >> 13);
        gfx::updateImage(backBuffer.image, noise.data(), noise.size());
        state.SetLabel(plain && backBuffer.showsPlain() ? "plain" : "graded");
        double cpu = 0;
        for (auto _ : state) {
            double const start = cpuSeconds();
            gfx::PassDesc window;
            window.width = 1024;
            window.height = 768;
            window.action.covered = true;
            gfx::beginPass(window);
            if (plain)
                backBuffer.render();
            else
                drawGraded(backBuffer);
            gfx::endPass();
            // Waits for the rasteriser to finish the pass.
            uint8_t pixel[4];
            gfx::readPixels({}, 0, 0, 1, 1, pixel);
            cpu += cpuSeconds() - start;
            context.swap();
        }
        state.counters["cpu_ms"] = 1e3 * cpu / double(state.iterations());
    }
    gfx::shutdown();
    context.close();
}

}

static void ColourPassPlain(benchmark::State& state) { run(state, true); }
static void ColourPassGraded(benchmark::State& state) { run(state, false); }
BENCHMARK(ColourPassPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(ColourPassGraded)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
