#pragma once

#include "Common/SpriteRenderer.h"
#include "Common/TextureFont.h"
#include "game/data/Fonts.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"

#include <gtest/gtest.h>

#include <vector>

// Queues the screens' sprites and text without a GPU, so tests can read what
// a screen drew: the fonts keep their metrics and get a pass of their own.
struct ScreenQueue : ::testing::Test {
    void SetUp() override {
        renderer.load(engine.sprites, engine.fontComic, engine.screen);
        openPass(engine.sprites);
        engine.fontDin = TextureFont(font_din50);
        engine.fontComic = TextureFont(font_comic50);
        openPass(engine.fontDin.sprites);
        openPass(engine.fontComic.sprites);
        engine.screen.size = {800, 600};
    }
    void TearDown() override {
        engine.sprites.passes.clear();
        engine.fontDin = TextureFont();
        engine.fontComic = TextureFont();
    }

    static void openPass(SpriteRenderer& sprites) {
        sprites.passes.clear();
        sprites.passes.emplace_back();
        sprites.passes[0].capacity = 10000;
        sprites.pass = 0;
    }
    static std::vector<Sprite>& queued() { return engine.sprites.passes[0].sprites; }
    static std::vector<Sprite>& dinGlyphs() { return engine.fontDin.sprites.passes[0].sprites; }
};
