#include "Common/Realtime.h"
#include "Common/TextureArray.h"
#include "Common/platform/Gfx.h"
#include "bench/render/LevelScene.h"
#include "bench/render/PixelCount.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Whole frames of three scenes drawn as the shell draws them, into the back
// buffer and then over a 1024 x 768 window, under whatever GL the display
// gives (LIBGL_ALWAYS_SOFTWARE=1 for the software rasteriser; LP_NUM_THREADS
// sets its threads). Reports the wall and processor milliseconds of a frame,
// each pass's milliseconds (timed apart, with a wait after each), and the
// pixels each pass shades; a table on standard error splits the back
// buffer's pixels by draw layer and counts how often each pixel is written.
namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits until everything drawn so far into the target is really drawn.
void finish(gfx::Attachments target) {
    uint8_t pixel[4];
    gfx::readPixels(target, 0, 0, 1, 1, pixel);
}

int weight(LevelData const& l) { return int(size_t(l.width) * size_t(l.height) + l.objects.size()); }

int busiestLevel() {
    int best = 0;
    for (int i = 1; i < getLevelCount(); ++i)
        if (weight(getLevelData(unsigned(i))) > weight(getLevelData(unsigned(best))))
            best = i;
    return best;
}

size_t queuedOn(Layer layer) {
    size_t n = 0;
    for (Sprite const& s : engine.sprites.passes[0].sprites)
        n += s.layer == layer;
    return n;
}

// The busiest of the levels whose first frames show clouds.
int cloudyLevel() {
    int best = -1;
    for (int i = 0; i < getLevelCount(); ++i) {
        loadLevel(i);
        engine.sprites.pass = 0;
        for (int step = 0; step < 3; ++step)
            game.update(Realtime::now + step / 60.0);
        renderGame();
        if (queuedOn(DrawLayer::Clouds) > 0 &&
            (best < 0 || weight(getLevelData(unsigned(i))) > weight(getLevelData(unsigned(best)))))
            best = i;
        engine.sprites.passes[0].sprites.clear();
        engine.fontDin.sprites.passes[0].sprites.clear();
        engine.fontComic.sprites.passes[0].sprites.clear();
    }
    return best;
}

// Whether the last window pass cleared its target before the colour pass.
bool windowCleared = false;

// The window's pass as the shell draws it: the back buffer over it through
// the colour pass.
void drawWindow() {
    gfx::PassDesc window;
    window.action = engine.swapchainPassAction;
    window.width = 1024;
    window.height = 768;
    uint64_t const skipped = gfx::stats().clearsSkipped;
    engine.backBuffer.presentInto(window);
    gfx::endPass();
    windowCleared = gfx::stats().clearsSkipped == skipped;
    finish({});
}

enum class SceneKind { MainMenu, Busiest, Cloudy };

struct PassTimes {
    double clear = 0, sprites = 0, fonts = 0, window = 0;
};

class Frames {
public:
    LevelScene scene;
    SceneKind kind = SceneKind::MainMenu;
    int level = 0;
    double clock = 1;

    bool open(SceneKind k) {
        kind = k;
        if (!scene.open(1024, 768, 0))
            return false;
        mainMenu.load();
        level = k == SceneKind::Busiest ? busiestLevel() : k == SceneKind::Cloudy ? cloudyLevel() : 0;
        if (level < 0)
            return false;
        loadLevel(level);
        return true;
    }

    // The scene one frame on: its world stepped and its sprites queued.
    void queue() {
        clock += 1.0 / 60;
        Realtime::now = clock;
        engine.sprites.pass = 0;
        Vector2 const s = engine.screen.size;
        if (kind == SceneKind::MainMenu) {
            menuBackground.update(s);
            menuBackground.render(renderer, s);
            mainMenu.process(s, engine.input, engine.gui, engine.sprites);
        } else {
            game.update(clock);
            renderGame();
        }
    }

    // The back buffer's pass as the shell draws it, then the window's.
    void draw(PassTimes* times) {
        Vector2 const s = engine.screen.size;
        double t = wallSeconds();
        auto lap = [&](double& into, gfx::Attachments target) {
            if (!times)
                return;
            finish(target);
            double const now = wallSeconds();
            into += now - t;
            t = now;
        };
        gfx::beginPass(engine.backBuffer.offscreenPass());
        lap(times ? times->clear : t, engine.backBuffer.attachments);
        engine.sprites.render(s, Affine2(), 0);
        lap(times ? times->sprites : t, engine.backBuffer.attachments);
        engine.fontDin.sprites.render(s, Affine2(), 0);
        engine.fontComic.sprites.render(s, Affine2(), 0);
        lap(times ? times->fonts : t, engine.backBuffer.attachments);
        gfx::endPass();
        drawWindow();
        lap(times ? times->window : t, {});
        scene.context.swap();
    }

    std::vector<Sprite> queuedSprites() const {
        std::vector<Sprite> all = engine.sprites.passes[0].sprites;
        for (TextureFont const* font : {&engine.fontDin, &engine.fontComic})
            for (Sprite s : font->sprites.passes[0].sprites) {
                // The glyphs' own pass draws after every sprite.
                s.layer = Layer(PixelCount::FontLayer);
                all.push_back(s);
            }
        return all;
    }
};

void run(benchmark::State& state, SceneKind kind) {
    Frames frames;
    if (!frames.open(kind)) {
        state.SkipWithError("no display, or no such level");
        return;
    }
    state.SetLabel(kind == SceneKind::MainMenu ? "main menu" : getLevelData(unsigned(frames.level)).file);
    // Into the scene a little, as a player sees it.
    for (int i = 0; i < 30; ++i) {
        frames.queue();
        frames.draw(nullptr);
    }

    double cpu = 0;
    for (auto _ : state) {
        frames.queue();
        double const c = cpuSeconds();
        frames.draw(nullptr);
        cpu += cpuSeconds() - c;
    }
    double const n = double(state.iterations());

    PassTimes times;
    constexpr int Timed = 20;
    for (int i = 0; i < Timed; ++i) {
        frames.queue();
        frames.draw(&times);
    }

    frames.queue();
    int32_t width = 0, height = 0;
    gfx::imageSize(engine.backBuffer.image, &width, &height);
    PixelCount count(width, height, engine.screen.size);
    count.loadAtlas(engine.sprites.atlas.textureSize, engine.sprites.atlas.textureCount);
    count.add(frames.queuedSprites());
    frames.draw(nullptr);
    double const window = 1024.0 * 768.0;
    state.counters["cpu_ms"] = 1e3 * cpu / n;
    state.counters["clear_ms"] = 1e3 * times.clear / Timed;
    state.counters["world_ui_ms"] = 1e3 * times.sprites / Timed;
    state.counters["fonts_ms"] = 1e3 * times.fonts / Timed;
    state.counters["window_ms"] = 1e3 * times.window / Timed;
    state.counters["bb_clear_px"] = double(width) * double(height);
    state.counters["world_px"] = double(count.shaded(1, DrawLayer::ScreenFlash));
    state.counters["ui_px"] = double(count.shaded(DrawLayer::ScreenFlash + 1, PixelCount::FontLayer));
    // The colour pass, and the clear where margins leave some pixels to it.
    state.counters["window_px"] = window * (windowCleared ? 2 : 1);
    state.counters["bb_writes_per_px"] = count.writesPerPixel();
    state.counters["transparent_px"] = double(count.transparent(1, PixelCount::FontLayer - 1));
    // Benchmark calls each function more than once; the last call's table stands.
    static std::map<SceneKind, std::string> tables;
    tables[kind] = fmt::format("\n{}, the pixels of one frame:\n{}",
                               kind == SceneKind::MainMenu ? "main menu" : getLevelData(unsigned(frames.level)).file,
                               count.table());
    static bool printing = [] {
        std::atexit([] {
            for (auto const& [k, table] : tables)
                std::fputs(table.c_str(), stderr);
        });
        return true;
    }();
    (void)printing;
}

}

static void MainMenuFrame(benchmark::State& state) { run(state, SceneKind::MainMenu); }
static void BusiestLevelFrame(benchmark::State& state) { run(state, SceneKind::Busiest); }
static void CloudyLevelFrame(benchmark::State& state) { run(state, SceneKind::Cloudy); }
// Timed by the wall clock: the drawing runs in the rasteriser's threads.
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BusiestLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(CloudyLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
