/*
 * Prepares the global engine to draw one level without the shell, and takes it down again. open
 * builds in order of need: context, graphics, back buffer, sprite and font renderers, then the
 * level; drawBackBuffer relies on all of it. The renderers belong to the global engine and not to
 * the scene, so two open scenes would share them and each would destroy them.
 */
#include "bench/render/LevelScene.h"

#include "Common/File.h"
#include "Common/GraphicsLog.h"
#include "Common/Shaders.h"
#include "Common/TextureArray.h"
#include "Common/platform/Gfx.h"
#include "game/data/Fonts.h"
#include "game/data/Slices.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"

#include <cstdlib>
#include <filesystem>

bool LevelScene::open(int width, int height, int levelIndex) {
    if (!context.open(width, height))
        return false;
    // Set only once a context exists, so the destructor skips the teardown when nothing was set
    // up.
    opened = true;
    // The data files are opened by their bare names, as the game opens them.
    char const* dir = std::getenv("BRAKMOOR_DATA_DIR");
    // Must come before the textures and fonts are loaded below. It changes the directory of the
    // whole process and is not restored.
    std::filesystem::current_path(dir ? std::filesystem::path(dir) : File::bundlePath());
    gfx::setup({GraphicsLog, nullptr});
    engine.backBuffer.init();
    engine.screen.update({float(width), float(height)}, 1, Screen::safeAreaInsets());
    engine.backBuffer.resize(engine.screen.viewportSize, engine.screen.dpiScale, engine.screen.margin);
    gfx::Backend backend = gfx::queryBackend();
    engine.sprites.atlas = {
        atlas.textureCount, atlas.textureSize,
        LoadTextureArrayFromFile("textures.lz4", atlas.textureSize, uint64_t(atlas.textureCount), atlasFileHash)};
    engine.sprites.init(sprite_shader_desc(backend), {10000, 100, 100});
    engine.fontDin = CreateTextureFont(font_din50, "font_din.lz4");
    engine.fontDin.sprites.init(sdf_shader_desc(backend), {2000});
    engine.fontComic = CreateTextureFont(font_comic50, "font_comic.lz4");
    engine.fontComic.sprites.init(sdf_shader_desc(backend), {2000});
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    for (Animation* animation : Animations::all)
        resolveAnimation(*animation);
    loadLevel(levelIndex);
    return true;
}

LevelScene::~LevelScene() {
    if (!opened)
        return;
    // The context is a member, so it outlives this body and is still there while graphics
    // resources are released.
    engine.sprites.destroy();
    engine.fontDin.destroy();
    engine.fontComic.destroy();
    gfx::shutdown();
}

void LevelScene::drawBackBuffer() {
    engine.sprites.pass = 0;
    gfx::beginPass(engine.backBuffer.offscreenPass());
    // Only queues sprites; the render calls below draw them, glyphs last so that they lie on top.
    renderGame();
    engine.sprites.render(engine.screen.size, Affine2(), 0);
    engine.fontDin.sprites.render(engine.screen.size, Affine2(), 0);
    engine.fontComic.sprites.render(engine.screen.size, Affine2(), 0);
    gfx::endPass();
}
