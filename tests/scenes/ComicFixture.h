#pragma once

#include "Common/TextureFont.h"
#include "game/data/Fonts.h"
#include "tests/drawing/SpriteQueue.h"

#include <string>
#include <vector>

// Queues sprites and comic text into passes without a GPU, so tests read
// what captions and bubbles drew; a second copy of the comic font lays out
// the labels a test expects, glyph for glyph.
struct ComicQueue : SpriteQueue {
    void SetUp() override {
        SpriteQueue::SetUp();
        engine.fontComic = TextureFont(font_comic50);
        openQueue(engine.fontComic.sprites);
    }
    void TearDown() override {
        SpriteQueue::TearDown();
        engine.fontComic = TextureFont();
    }

    std::vector<Sprite> const& frame() const { return queued(); }
    std::vector<Sprite> const& glyphs() const { return engine.fontComic.sprites.passes[0].sprites; }

    static float width(std::string const& text) {
        Label l;
        l.text = text;
        l.size = 12;
        return engine.fontComic.width(l);
    }
    static float lineStep() { return engine.fontComic.height(12) * 1.2f; }

    // The glyphs of one comic label, as the font lays it out.
    std::vector<Sprite> label(std::string const& text, Vector2 at, float size, uint32_t color, Layer layer) {
        Label l;
        l.text = text;
        l.position = at;
        l.size = size;
        l.align = Left | Top;
        l.color = color;
        l.layer = layer;
        oracle.draw(l);
        return oracle.glyphSprites;
    }

    TextureFont oracle{font_comic50};
};

inline void expectSameGlyphs(std::vector<Sprite> const& got, size_t from, std::vector<Sprite> const& want) {
    ASSERT_GE(got.size(), from + want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        Sprite const& g = got[from + i];
        EXPECT_EQ(g.slice, want[i].slice) << i;
        EXPECT_EQ(g.transform.getTranslation(), want[i].transform.getTranslation()) << i;
        EXPECT_EQ(g.transform.getScale(), want[i].transform.getScale()) << i;
        EXPECT_EQ(g.color, want[i].color) << i;
        EXPECT_EQ(g.layer, want[i].layer) << i;
    }
}
