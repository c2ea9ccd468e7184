/*
 * Checks the sprites that the caption box, the crosshairs and the debug box put in the render
 * queue, without looking at pixels. Each test makes one drawing call on an emptily transformed or
 * shifted view, then reads slice, layer, anchor, colour and transform back from queued(). The
 * order of the queue matters, since pieces are looked up by index.
 */
#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/scenes/ComicCaption.h"
#include "game/shell/Globals.h"
#include "game/world/Box.h"
#include "tests/drawing/SpriteQueue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Queue : SpriteQueue {
    void SetUp() override {
        SpriteQueue::SetUp();
        // Set after the base set-up, so this size holds whatever that leaves behind.
        engine.screen.size = {800, 600};
    }
};

}

// The box is given its inner size before scaling: {100, 40} at scale 2 covers 200 x 80. The border
// is 8 x 2 = 16 thick, so the last corner starts at 16 + 16 + 200 = 232 across and 112 down. The
// middle piece is 8 units wide, hence a stretch of 200 / 8 = 25 and 80 / 8 = 10.
TEST_F(Queue, CaptionBoxPutsNinePiecesAroundTheInnerArea) {
    ComicCaption::renderBox(renderer, Affine2(), {16, 16}, {100, 40}, 2.0f, 0.5f);
    ASSERT_EQ(queued().size(), 9u);
    using namespace Slices::legacy;
    EXPECT_EQ(queued()[0].slice, &caption_left_top_frame_0);
    EXPECT_EQ(queued()[0].transform.getTranslation(), (Vector2{16, 16}));
    // The inside starts 8 x scale in and is stretched to the inner size.
    Sprite const& inside = queued()[4];
    EXPECT_EQ(inside.slice, &caption_inside_frame_0);
    EXPECT_EQ(inside.transform.getTranslation(), (Vector2{32, 32}));
    EXPECT_EQ(inside.transform.getScale(), (Vector2{25, 10}));
    Sprite const& corner = queued()[8];
    EXPECT_EQ(corner.slice, &caption_right_bottom_frame_0);
    EXPECT_EQ(corner.transform.getTranslation(), (Vector2{16 + 16 + 200, 16 + 16 + 80}));
    for (Sprite const& s : queued()) {
        EXPECT_EQ(s.layer, 48);
        EXPECT_EQ(s.anchor, Left | Top);
        // Opacity 0.5 becomes 127 in the top byte, as 127.5 is cut down.
        EXPECT_EQ(s.color, 0x7fffffffu);
    }
}

// The view moves {500, 400} to {400, 350}, and the spread of 12 sets each bar that far out. Each
// bar is anchored by its inner end, so it grows away from the point and leaves the gap open.
TEST_F(Queue, CrosshairsAreFourBarsAroundThePointThroughTheView) {
    Affine2 view = Affine2().translated(-100, -50);
    renderer.renderCrosshairs(view, {500, 400}, 12);
    ASSERT_EQ(queued().size(), 4u);
    struct Bar {
        Vector2 at;
        Vector2 scale;
        uint8_t anchor;
    } const bars[4] = {{{400, 338}, {0.2f, 1}, Bottom | CenterX},
                       {{400, 362}, {0.2f, 1}, Top | CenterX},
                       {{388, 350}, {1, 0.2f}, Right | CenterY},
                       {{412, 350}, {1, 0.2f}, Left | CenterY}};
    for (int i = 0; i < 4; ++i) {
        Sprite const& s = queued()[size_t(i)];
        EXPECT_EQ(s.slice, renderer.whiteSquare);
        EXPECT_EQ(s.layer, 35);
        EXPECT_EQ(s.anchor, bars[i].anchor) << i;
        EXPECT_EQ(s.transform.getTranslation(), bars[i].at) << i;
        EXPECT_EQ(s.transform.getScale(), bars[i].scale) << i;
    }
}

TEST_F(Queue, DebugBoxCoversItsWorldSquare) {
    renderer.drawDebugBox(Affine2(), {100, 100}, Box{-10, -10, 20, 20}, 0x5a50ff50);
    ASSERT_EQ(queued().size(), 1u);
    Sprite const& s = queued()[0];
    Slice const& sq = *renderer.whiteSquare;
    Vector2 from = s.transform.apply({0, 0});
    // The transform scales the slice's own size, so its far source corner must land on the far
    // corner of the box: 100 - 10 + 20 = 110.
    Vector2 to = s.transform.apply({float(sq.sourceWidth), float(sq.sourceHeight)});
    EXPECT_EQ(from, (Vector2{90, 90}));
    EXPECT_EQ(to, (Vector2{110, 110}));
    EXPECT_EQ(s.color, 0x5a50ff50u);
    EXPECT_EQ(s.anchor, Left | Top);
}
