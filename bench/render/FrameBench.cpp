#include "Common/GraphicsLog.h"
#include "Common/Shaders.h"
#include "Common/TextureArray.h"
#include "Common/platform/Gfx.h"
#include "Common/platform/HeadlessContext.h"
#include "game/data/Fonts.h"
#include "game/data/Slices.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/render/TileArt.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/world/Tileset.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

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
    HeadlessContext context;
    if (!context.open(1024, 768)) {
        state.SkipWithError("no display");
        return;
    }
    std::filesystem::current_path(std::getenv("BRAKMOOR_DATA_DIR") ? std::getenv("BRAKMOOR_DATA_DIR") : "data");
    gfx::setup({GraphicsLog, nullptr});
    engine.backBuffer.init();
    engine.screen.update({1024, 768}, 1, Screen::safeAreaInsets());
    engine.backBuffer.resize(engine.screen.viewportSize, engine.screen.dpiScale, engine.screen.margin);
    gfx::Backend backend = gfx::queryBackend();
    engine.sprites.atlas = {atlas.textureCount, atlas.textureSize,
                            LoadTextureArrayFromFile("textures.lz4", atlas.textureSize, uint64_t(atlas.textureCount))};
    engine.sprites.init(sprite_shader_desc(backend), {10000, 100, 100});
    engine.fontDin = CreateTextureFont(font_din50, "font_din.lz4");
    engine.fontDin.sprites.init(sdf_shader_desc(backend), {2000});
    engine.fontComic = CreateTextureFont(font_comic50, "font_comic.lz4");
    engine.fontComic.sprites.init(sdf_shader_desc(backend), {2000});
    renderer.load();
    loadTileArt(tileset1);
    for (Animation* animation : Animations::all)
        resolveAnimation(*animation);
    int level = largestLevel();
    loadLevel(level);
    state.SetLabel(getLevelData(unsigned(level)).file);

    uint8_t pixel[4];
    for (auto _ : state) {
        engine.sprites.pass = 0;
        gfx::beginPass(engine.backBuffer.offscreenPass());
        renderGame();
        engine.sprites.render(engine.screen.size, Affine2(), 0);
        engine.fontDin.sprites.render(engine.screen.size, Affine2(), 0);
        engine.fontComic.sprites.render(engine.screen.size, Affine2(), 0);
        gfx::endPass();
        gfx::PassDesc window;
        window.width = 1024;
        window.height = 768;
        gfx::beginPass(window);
        engine.backBuffer.render();
        gfx::endPass();
        // Reading a pixel back waits until the frame is really drawn.
        gfx::readPixels({}, 0, 0, 1, 1, pixel);
        context.swap();
    }
    engine.sprites.destroy();
    engine.fontDin.destroy();
    engine.fontComic.destroy();
    gfx::shutdown();
}
BENCHMARK(FrameOfLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
