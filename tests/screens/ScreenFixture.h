#pragma once

#include "Common/TextureFont.h"
#include "game/data/Fonts.h"
#include "tests/drawing/SpriteQueue.h"

#include <vector>

// Queues the screens' sprites and text without a GPU, so tests can read what
// a screen drew: the fonts keep their metrics and get a pass of their own.
struct ScreenQueue : SpriteQueue {
    void SetUp() override {
        SpriteQueue::SetUp();
        engine.fontDin = TextureFont(font_din50);
        engine.fontComic = TextureFont(font_comic50);
        openQueue(engine.fontDin.sprites);
        openQueue(engine.fontComic.sprites);
        engine.screen.size = {800, 600};
    }
    void TearDown() override {
        SpriteQueue::TearDown();
        engine.fontDin = TextureFont();
        engine.fontComic = TextureFont();
    }

    static std::vector<Sprite>& dinGlyphs() { return engine.fontDin.sprites.passes[0].sprites; }
};
