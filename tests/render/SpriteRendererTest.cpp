/*
 * Checks sprite drawing first on the CPU and then in rendered pixels. The quad, index and sort
 * tests call the renderer's static functions and compare the numbers they return, so they need no
 * graphics device. The drawing tests share a fixture that builds a small atlas, queues sprites,
 * flushes them into a target and reads single pixels back once the pass has ended. The last test
 * fills a hand-made pass to check what is printed when it overflows.
 */
#include "GfxFixture.h"

#include "Common/Shaders.h"
#include "Common/SpriteRenderer.h"
#include "Common/TextureArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The alien frame of the game atlas: 34 × 68 untrimmed, trimmed to 32 × 64 at (0, 2).
constexpr Slice alienFrame{34, 68, 0, 2, 2012, 1, 32, 64, 0};

// Edges of a quad, y growing downwards: (x0, y0) is the top-left corner and (x1, y1) the
// bottom-right.
struct Span {
    float x0, y0, x1, y1;
};

// The transform keeps its default, so the span is relative to the sprite's own position. Two
// opposite corners describe the whole quad because nothing rotates it.
Span spanOf(uint8_t anchor, Slice const& slice = alienFrame) {
    std::vector<SpriteVertex> vertices;
    Sprite sprite;
    sprite.slice = &slice;
    sprite.anchor = anchor;
    SpriteRenderer::appendQuad(vertices, sprite);
    // Vertex 3 is the top-left corner, vertex 1 the bottom-right.
    return {vertices[3].x, vertices[3].y, vertices[1].x, vertices[1].y};
}

}

// The anchor works on the untrimmed 34 × 68 frame, and the trim offset is added afterwards. For
// right and bottom the frame starts at (-34, -68), the trim moves that to (-34, -66), and the 32 ×
// 64 block ends at (-2, -2). Anchoring the trimmed block instead would end it at (0, 0).
TEST(SpriteQuad, AnchorBitsPlaceTheUntrimmedFrame) {
    struct Case {
        uint8_t anchor;
        Span span;
    } cases[] = {
        {Left | Top, {0, 2, 32, 66}},
        {Right | Bottom, {-34, -66, -2, -2}},
        {0, {-34, -66, -2, -2}}, // 0 draws like right and bottom
        {CenterX | CenterY, {-17, -32, 15, 32}},
        {CenterX | Bottom, {-17, -66, 15, -2}},
        {Left | Right | Top | Bottom, {0, 2, 32, 66}}, // left and top are tested first
        {Right | CenterX | Bottom | CenterY, {-34, -66, -2, -2}},
    };
    for (Case const& c : cases) {
        Span s = spanOf(c.anchor);
        // The cast prints the anchor as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(s.x0, c.span.x0) << int(c.anchor);
        EXPECT_EQ(s.y0, c.span.y0) << int(c.anchor);
        EXPECT_EQ(s.x1, c.span.x1) << int(c.anchor);
        EXPECT_EQ(s.y1, c.span.y1) << int(c.anchor);
    }
}

TEST(SpriteQuad, CornersCarryAtlasPixelsPageAndColour) {
    Slice slice{10, 10, 0, 0, 100, 200, 8, 6, 3};
    Sprite sprite;
    sprite.slice = &slice;
    sprite.anchor = Left | Top;
    sprite.color = rgba(1, 2, 3, 4);
    // The scale acts on the quad first and the translation after it, so the position itself isn't
    // doubled: the right edge is 50 + 2 × 8 = 66 and the bottom 60 + 2 × 6 = 72.
    sprite.transform = Affine2().translated(50, 60).scaled(2);
    std::vector<SpriteVertex> v;
    SpriteRenderer::appendQuad(v, sprite);
    ASSERT_EQ(v.size(), 4u);
    // Corners run bottom-left, bottom-right, top-right, top-left. Texture coordinates are whole
    // atlas pixels, not fractions: the bottom edge is 200 + 6 = 206.
    int16_t const expected[4][2] = {{100, 206}, {108, 206}, {108, 200}, {100, 200}};
    float const corners[4][2] = {{50, 72}, {66, 72}, {66, 60}, {50, 60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].u, expected[i][0]);
        EXPECT_EQ(v[i].v, expected[i][1]);
        EXPECT_EQ(v[i].x, corners[i][0]);
        EXPECT_EQ(v[i].y, corners[i][1]);
        EXPECT_EQ(v[i].page, 3);
        EXPECT_EQ(v[i].color, rgba(1, 2, 3, 4));
    }
}

TEST(SpriteQuad, IndicesMakeTwoTrianglesPerQuad) {
    std::vector<uint16_t> indices = SpriteRenderer::quadIndices(128);
    ASSERT_EQ(indices.size(), 768u);
    // The last quad shows that the pattern holds to the end: quad 127 starts at vertex 4 × 127 =
    // 508, and its triangles use offsets 2, 1, 0 and 0, 3, 2.
    std::vector<uint16_t> last(indices.end() - 6, indices.end());
    EXPECT_EQ(last, (std::vector<uint16_t>{510, 509, 508, 508, 511, 510}));
}

// Covers negative y, both zeros, equal keys and the largest 16-bit layer. The sprite on layer
// 65535 comes last despite its hugely negative y, so the layer outweighs y. Ids 2, 4 and 9 share
// layer 16 and y 200 and must stay in that order.
TEST(SpriteSort, LayerThenYKeepingQueueOrderAmongEquals) {
    Slice slice{1, 1, 0, 0, 0, 0, 1, 1, 0};
    struct Queued {
        Layer layer;
        float y;
        int id;
    } queued[] = {{16, 300, 0},   {31, 0, 1},    {16, 200, 2}, {1, 500, 3},        {16, 200, 4},
                  {16, -0.0f, 5}, {16, 0.0f, 6}, {16, -5, 7},  {65535, -1e30f, 8}, {16, 200, 9}};
    std::vector<Sprite> sprites;
    for (Queued const& q : queued) {
        Sprite s;
        s.slice = &slice;
        s.layer = q.layer;
        s.transform = Affine2().translated(0, q.y);
        // The colour carries the id through sorting, so reading one vertex in four gives back the
        // drawing order.
        s.color = uint32_t(q.id);
        sprites.push_back(s);
    }
    std::vector<uint64_t> order;
    std::vector<uint64_t> scratch;
    std::vector<SpriteVertex> vertices;
    SpriteRenderer::buildVertices(sprites, order, scratch, vertices);
    ASSERT_EQ(vertices.size(), sprites.size() * 4);
    std::vector<int> drawn;
    for (size_t i = 0; i < vertices.size(); i += 4)
        drawn.push_back(int(vertices[i].color));
    EXPECT_EQ(drawn, (std::vector<int>{3, 7, 5, 6, 2, 4, 9, 0, 1, 8}));
}

// Drawing into a 200 × 150 target over a synthetic two-layer atlas.
class SpriteRendererDraw : public GfxFixture {
protected:
    static constexpr int AtlasSize = 64;
    // Page 0: an opaque white block at (0, 0) and a red one at (16, 0); page 1: green at (0, 0).
    Slice white{16, 32, 0, 0, 0, 0, 16, 32, 0};
    Slice red{16, 32, 0, 0, 16, 0, 16, 32, 0};
    // Has the same atlas position as white, so only the page number tells the two apart.
    Slice green{16, 32, 0, 0, 0, 0, 16, 32, 1};

    void SetUp() override {
        GfxFixture::SetUp();
        // A failure or skip inside the base SetUp only returns from that function, so it has to be
        // tested here before any graphics call.
        if (HasFatalFailure() || IsSkipped())
            return;
        std::vector<uint32_t> pixels(size_t(AtlasSize) * AtlasSize * 2, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x) {
                pixels[size_t(y) * AtlasSize + size_t(x)] = rgba(255, 255, 255);
                pixels[size_t(y) * AtlasSize + size_t(x + 16)] = rgba(255, 0, 0);
                // Page 1 follows page 0 in the same array, 64 × 64 = 4096 pixels further on.
                pixels[size_t(AtlasSize) * AtlasSize + size_t(y) * AtlasSize + size_t(x)] = rgba(0, 255, 0);
            }
        sprites.atlas = {
            2, {AtlasSize, AtlasSize}, CreateTextureArrayFromData({AtlasSize, AtlasSize}, pixels.data(), 2)};
        // Gives pass 0 room for 100 sprites, the limit the capacity test relies on.
        sprites.init(sprite_shader_desc(gfx::queryBackend()), {100});
        makeTarget(200, 150);
    }

    void TearDown() override {
        // The renderer gives up its graphics objects before the base class tears down. TearDown
        // also runs after a skipped SetUp, so this can be called without init() having run.
        sprites.destroy();
        GfxFixture::TearDown();
    }

    void queue(Slice const& slice, float x, float y, Layer layer, uint32_t color = 0xffffffff,
               uint8_t anchor = Left | Top) {
        Sprite s;
        // Only the address is stored, so the slice must outlive the flush; the fixture's slices
        // do.
        s.slice = &slice;
        s.transform = Affine2().translated(x, y);
        s.layer = layer;
        s.color = color;
        s.anchor = anchor;
        sprites.draw(s);
    }

    void flush() {
        beginTarget();
        sprites.render({200, 150}, Affine2(), 0);
        gfx::endPass();
    }

    SpriteRenderer sprites;
};

TEST_F(SpriteRendererDraw, LowerOnScreenCoversHigherAndLayersStack) {
    // Red at y 20 and green at y 30 on layer 16 overlap from 30 to 52; white on
    // layer 12, queued last, lies under both; white on layer 1 after layer 31 too.
    queue(red, 10, 30, 16);
    // Green spans y 20 to 52 and red y 30 to 62. Green is queued later, but its smaller y puts it
    // underneath.
    queue(green, 10, 20, 16);
    queue(white, 10, 25, 12);
    queue(red, 100, 10, 31);
    queue(white, 100, 20, 1);
    flush();
    EXPECT_EQ(pixel(15, 40), (std::array<uint8_t, 4>{255, 0, 0, 255}));  // red covers green
    EXPECT_EQ(pixel(15, 22), (std::array<uint8_t, 4>{0, 255, 0, 255}));  // green alone, over white
    EXPECT_EQ(pixel(15, 58), (std::array<uint8_t, 4>{255, 0, 0, 255}));  // red over white
    EXPECT_EQ(pixel(105, 20), (std::array<uint8_t, 4>{255, 0, 0, 255})); // layer 31 over layer 1
    // Red ends at y 42, so only white reaches this pixel.
    EXPECT_EQ(pixel(105, 48), (std::array<uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(pixel(5, 5), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

// The same pair is queued in both orders, so a fixed preference for one colour or page can't pass.
TEST_F(SpriteRendererDraw, EqualLayerAndYDrawInQueueOrder) {
    queue(red, 10, 10, 16);
    queue(green, 10, 10, 16);
    queue(green, 50, 10, 16);
    queue(red, 50, 10, 16);
    flush();
    EXPECT_EQ(pixel(15, 20)[1], 255);
    EXPECT_EQ(pixel(55, 20)[0], 255);
    EXPECT_EQ(pixel(55, 20)[1], 0);
}

TEST_F(SpriteRendererDraw, ColourBytesTintAndPageSelectsTheLayer) {
    queue(white, 0, 0, 1, rgba(0xc0, 0x80, 0x20));
    queue(green, 40, 0, 1);
    queue(white, 80, 0, 1, rgba(255, 255, 255, 127)); // half opacity over black
    flush();
    auto tinted = pixel(8, 16);
    // White times the tint leaves the tint itself; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(tinted[0], 0xc0, 1);
    EXPECT_NEAR(tinted[1], 0x80, 1);
    EXPECT_NEAR(tinted[2], 0x20, 1);
    EXPECT_EQ(pixel(48, 16), (std::array<uint8_t, 4>{0, 255, 0, 255}));
    auto half = pixel(88, 16);
    EXPECT_NEAR(half[0], 127, 1);
    EXPECT_NEAR(half[3], 127, 1); // alpha is the source's
}

TEST_F(SpriteRendererDraw, ViewOriginIsTheTopLeftAndAnchorsCentre) {
    // The 16 × 32 block covers x 92 to 108 and y 59 to 91, the far edges excluded, so 108 is
    // already outside.
    queue(white, 100, 75, 1, 0xffffffff, CenterX | CenterY);
    queue(red, 200, 150, 1, 0xffffffff, Right | Bottom);
    flush();
    EXPECT_EQ(pixel(93, 60)[0], 255);
    EXPECT_EQ(pixel(106, 89)[1], 255);
    EXPECT_EQ(pixel(91, 75)[1], 0); // just left of the centred block
    EXPECT_EQ(pixel(108, 75)[1], 0);
    auto corner = pixel(199, 149);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[1], 0);
}

TEST_F(SpriteRendererDraw, ViewScaleAndTranslateApply) {
    queue(white, 0, 0, 1);
    beginTarget();
    // Maps x to 2x + 20 and y to 2y + 10, so the block covers x 20 to 52 and y 10 to 74.
    Affine2 view(2, 0, 20, 0, 2, 10);
    sprites.render({200, 150}, view, 0);
    gfx::endPass();
    EXPECT_EQ(pixel(21, 11)[0], 255);
    EXPECT_EQ(pixel(49, 70)[0], 255);
    EXPECT_EQ(pixel(53, 70)[0], 0);
    EXPECT_EQ(pixel(19, 11)[0], 0);
}

TEST_F(SpriteRendererDraw, EmptyPassIssuesNoWorkAndFlushEmptiesTheQueue) {
    beginTarget();
    // Taken after the pass has begun, so that the target's own setup isn't counted.
    gfx::Stats before = gfx::stats();
    sprites.render({200, 150}, Affine2(), 0);
    EXPECT_EQ(gfx::stats().draws, before.draws);
    EXPECT_EQ(gfx::stats().pipelines, before.pipelines);
    EXPECT_EQ(gfx::stats().bufferWrites, before.bufferWrites);
    queue(white, 0, 0, 1);
    sprites.render({200, 150}, Affine2(), 0);
    EXPECT_EQ(gfx::stats().draws, before.draws + 1);
    EXPECT_TRUE(sprites.passes[0].sprites.empty());
    gfx::endPass();
}

TEST_F(SpriteRendererDraw, SpritesBeyondCapacityAreDropped) {
    for (int i = 0; i < 150; ++i)
        queue(white, float(i), 0, 1);
    // The 50 extra sprites are refused while queueing, before anything is rendered.
    EXPECT_EQ(sprites.passes[0].sprites.size(), 100u);
    flush();
}

// A pass that overflows drops its sprites out of sight; the first frame that
// does so says it once, so a picture with missing pieces has a cause to read.
TEST(SpriteRendererFull, TheFirstDropIsToldOnce) {
    Slice const slice{4, 4, 0, 0, 0, 0, 4, 4, 0};
    SpriteRenderer sprites;
    // The pass is set up by hand because queueing needs no init() and no graphics device.
    sprites.passes.assign(1, {});
    sprites.passes[0].capacity = 3;
    Sprite sprite;
    sprite.slice = &slice;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        sprites.draw(sprite);
    std::string const full = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    // The queue is still full in the first round, so all 5 sprites are dropped. After the clear
    // the second round takes 3 and drops 2. Seven drops in two frames must give a single line.
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 5; ++i)
            sprites.draw(sprite);
        sprites.passes[0].sprites.clear();
    }
    std::string const dropped = testing::internal::GetCapturedStderr();
    EXPECT_EQ(full, "");
    EXPECT_EQ(dropped, "Drawing: a frame queued more than the 3 sprites a pass holds; the rest are not drawn.\n");
}
