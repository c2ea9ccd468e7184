/*
 * Checks how a bitmap font turns a label into glyph sprites and measures it. Most tests build a
 * four-glyph font by hand, draw or measure a label, and read the queued sprites back, so expected
 * positions can be worked out from the pen position, the glyph's offset and advance, and the ratio
 * of label size to font size. The last test runs the same sums on the two generated fonts.
 */
#include "Common/TextureFont.h"
#include "game/data/Fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small font with the design metrics of the DIN font's 'A', 'a' and space.
TextureFontDesc smallFont() {
    // Static because the descriptor refers to this array after the function returns. The first
    // slice has no width: it is the picture of the space.
    static Slice const slices[4] = {{0, 0, 0, 0, 1, 1, 0, 0, 0},
                                    {30, 40, 0, 0, 10, 10, 30, 40, 0},
                                    {24, 30, 0, 0, 50, 10, 24, 30, 0},
                                    {10, 10, 0, 0, 90, 10, 10, 10, 0}};
    TextureFontDesc desc{};
    desc.size = 50;
    desc.textureSize = {320, 320};
    // Each glyph holds its character, x offset, y offset and advance, in pixels at the design size
    // of 50; its position in the list is also the position of its slice.
    desc.glyphs = {{' ', -4, 46.000004f, 7.739666f},
                   {'A', -4, 16.000004f, 16.666668f},
                   {'a', -3, 24.000004f, 15.875111f},
                   {'!', 1, 2, 10}};
    // -1 marks a code without a glyph, so codes not set below are skipped when drawing.
    desc.glyphIndex.fill(-1);
    desc.glyphIndex[' '] = 0;
    desc.glyphIndex['A'] = 1;
    desc.glyphIndex['a'] = 2;
    desc.glyphIndex['!'] = 3;
    desc.glyphIndex[127] = 0;
    desc.lineHeight = 50.000004f;
    desc.fixedAdvance = -1;
    desc.glyphSlices = slices;
    desc.glyphSliceCount = 4;
    desc.textureCount = 1;
    return desc;
}

Label label(std::string const& text, float x, float y, float size, uint8_t align = Left | Top) {
    Label l;
    l.text = text;
    l.position = {x, y};
    l.size = size;
    l.align = align;
    l.color = 0xffffffff;
    l.layer = 47;
    return l;
}

}

TEST(TextureFont, EmptyTextDrawsNothing) {
    TextureFont font(smallFont());
    std::string empty;
    Label l = label(empty, 10, 10, 50);
    EXPECT_EQ(font.draw(l), Vector2(0, 0));
    EXPECT_EQ(font.width(l), 0);
    EXPECT_TRUE(font.glyphSprites.empty());
}

// Size 25 on a font designed at 50 gives a scale of 0.5. The first 'A' lands at 100 - 4 x 0.5 = 98
// and 200 + 16 x 0.5 = 208, and the pen then moves by 16.666668 x 0.5 to 108.33334.
TEST(TextureFont, HalfSizeScalesOffsetsAndAdvance) {
    TextureFont font(smallFont());
    std::string text = "AA";
    Label l = label(text, 100, 200, 25);
    Vector2 size = font.draw(l);
    ASSERT_EQ(font.glyphSprites.size(), 2u);
    Affine2 const& first = font.glyphSprites[0].transform;
    EXPECT_FLOAT_EQ(first.tx, 98);
    EXPECT_NEAR(first.ty, 208, 1e-4);
    EXPECT_FLOAT_EQ(first.a, 0.5f);
    // The second glyph starts where the first moved the pen.
    EXPECT_NEAR(font.glyphSprites[1].transform.tx, 108.33334f - 2, 1e-4);
    EXPECT_NEAR(size.x, 16.666668f, 1e-4);
    EXPECT_NEAR(size.y, 25.000002f, 1e-4);
    // Measuring and drawing must agree, or text placed by its measured width would be off.
    EXPECT_FLOAT_EQ(font.width(l), size.x);
    EXPECT_FLOAT_EQ(font.height(25), 25.000002f);
    EXPECT_EQ(font.glyphSprites[0].anchor, Left | Top);
    EXPECT_EQ(font.glyphSprites[0].layer, 47);
}

// The two axes treat combined flags differently. Across, centre replaces right, so the shift is w
// / 2. Down, bottom and centre add up: h + h / 2 = 75, which puts the top at 125.
TEST(TextureFont, AlignmentShiftsTheWholeLine) {
    std::string text = "Aa";
    float w = 16.666668f + 15.875111f;
    float h = 50.000004f;
    struct Case {
        uint8_t align;
        float firstX; // where the first glyph's pen starts
        float top;
    } cases[] = {
        {Left | Top, 100, 200},
        {Right | Top, 100 - w, 200},
        {CenterX | Top, 100 - w / 2, 200},
        {Right | CenterX | Top, 100 - w / 2, 200}, // centre wins over right
        {Left | Bottom, 100, 200 - h},
        {Bottom | CenterY, 100, 200 - 1.5f * h},
    };
    for (Case const& c : cases) {
        TextureFont font(smallFont());
        font.draw(label(text, 100, 200, 50, c.align));
        ASSERT_EQ(font.glyphSprites.size(), 2u);
        // At full size the first glyph's own offset, -4 across and 16 down, comes on top of the
        // aligned pen position.
        EXPECT_NEAR(font.glyphSprites[0].transform.tx, c.firstX - 4, 1e-3) << int(c.align);
        EXPECT_NEAR(font.glyphSprites[0].transform.ty, c.top + 16.000004f, 1e-3) << int(c.align);
    }
}

TEST(TextureFont, BytesWithoutAGlyphAreSkipped) {
    TextureFont font(smallFont());
    // The last two bytes are negative where char is signed, so they also check that a byte is not
    // used as an index unconverted.
    std::string text = "A\nA\x80\xff";
    text.push_back('\x7f');
    Label l = label(text, 0, 0, 50);
    Vector2 size = font.draw(l);
    // Two 'A's and the space that code 127 draws as; the newline and high bytes add nothing.
    ASSERT_EQ(font.glyphSprites.size(), 3u);
    EXPECT_NEAR(font.glyphSprites[1].transform.tx, 16.666668f - 4, 1e-4);
    // The space is queued as a sprite although its slice is empty, so sprite counts include
    // spaces.
    EXPECT_EQ(font.glyphSprites[2].slice->width, 0);
    EXPECT_NEAR(size.x, 2 * 16.666668f + 7.739666f, 1e-4);
    EXPECT_NEAR(font.width(l), size.x, 1e-4);
}

TEST(TextureFont, TrackingAddsDesignPixelsPerGlyph) {
    TextureFont font(smallFont());
    std::string text = "AA";
    Label l = label(text, 0, 0, 25);
    l.tracking = 10;
    // Tracking is scaled along with the advance and is added after the last glyph too: 2 x 0.5 x
    // 26.666668 = 26.666668.
    EXPECT_NEAR(font.width(l), 2 * 0.5f * (16.666668f + 10), 1e-4);
}

// A range is a first glyph, a count and a colour: {2, 3, red} colours glyphs 2, 3 and 4. Ranges
// are taken in list order and must be sorted by start; in the third case green is reached only
// after red has ended at glyph 7, too late for glyphs 0 and 1.
TEST(TextureFont, ColourRangesColourTheirRunsOnly) {
    uint32_t const red = 0xff0000ff, green = 0xff00ff00, white = 0xffffffff;
    std::string text = "AAAAAAAA";
    struct Case {
        std::vector<Label::ColorRange> ranges;
        std::vector<uint32_t> colours;
    } cases[] = {
        {{{2, 3, red}}, {white, white, red, red, red, white, white, white}},
        {{{0, 2, red}, {5, 2, green}}, {red, red, white, white, white, green, green, white}},
        // Out of order: the later range is passed over before it is reached.
        {{{5, 2, red}, {0, 2, green}}, {white, white, white, white, white, red, red, white}},
        {{{3, 0, red}}, {white, white, white, white, white, white, white, white}},
    };
    for (Case const& c : cases) {
        TextureFont font(smallFont());
        Label l = label(text, 0, 0, 50);
        l.colorRanges = c.ranges;
        font.draw(l);
        std::vector<uint32_t> colours;
        for (Sprite const& s : font.glyphSprites)
            colours.push_back(s.color);
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(TextureFont, FixedAdvanceCharactersUseTheFixedAdvance) {
    TextureFontDesc desc = smallFont();
    desc.fixedAdvanceCharacters = "!";
    desc.fixedAdvance = 20;
    TextureFont font(desc);
    std::string text = "!A";
    // '!' takes the fixed 20 in place of its own advance of 10, while 'A', which is not in the
    // list, keeps its 16.666668.
    EXPECT_NEAR(font.width(label(text, 0, 0, 50)), 20 + 16.666668f, 1e-4);
}

// Only glyphs wholly off the target are left out, so a line that runs off
// the screen costs nothing past its edge; a glyph that reaches a unit onto it
// is drawn, and every glyph drawn stands and is coloured as without a target.
TEST(TextureFont, GlyphsWhollyOffTheTargetAreNotQueued) {
    std::string const one = "A", ten(10, 'A'), twenty(20, 'A');
    // 'A' at size 50 covers pen - 4 to pen + 26 across and y + 16 to y + 56 down.
    struct Case {
        char const* what;
        std::string const& text;
        Vector2 at;
        uint8_t align;
        size_t first; // of the glyphs drawn without a target
        size_t count;
    } const cases[] = {
        {"a letter that starts on the right edge", one, {104, 10}, Left | Top, 0, 0},
        {"a letter a unit inside it", one, {103, 10}, Left | Top, 0, 1},
        {"a line that runs off the right edge", ten, {10, 10}, Left | Top, 0, 6},
        {"a centred line wider than the target", twenty, {50, 10}, CenterX | Top, 6, 8},
        {"a line whose letters start on the bottom edge", ten, {10, 84}, Left | Top, 0, 0},
        {"a line a unit above it", ten, {10, 83}, Left | Top, 0, 6},
    };
    // For ten letters from x = 10, left edges lie at 6 + 16.67k, so k = 0 to 5 fall short of 100
    // and six are drawn. The centred twenty start at -116.67: letter 6 is the first whose right
    // edge passes 0, and letter 13 the last that starts before 100, which makes eight.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Label l = label(c.text, c.at.x, c.at.y, 50, c.align);
        // Glyphs 7 and 8 are red. In the centred case they are the second and third sprites drawn,
        // so this fails if glyphs left out are not counted when colours are assigned.
        l.colorRanges = {{7, 2, 0xff0000ff}};
        TextureFont whole(smallFont());
        Vector2 const wholeSize = whole.draw(l);
        TextureFont font(smallFont());
        font.targetSize = {100, 100};
        // The returned size is that of the whole line, including the glyphs left out, so layout
        // does not depend on the target.
        EXPECT_EQ(font.draw(l), wholeSize);
        ASSERT_EQ(font.glyphSprites.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            Sprite const& drawn = font.glyphSprites[i];
            Sprite const& expected = whole.glyphSprites[c.first + i];
            EXPECT_EQ(drawn.transform.tx, expected.transform.tx) << i;
            EXPECT_EQ(drawn.transform.ty, expected.transform.ty) << i;
            EXPECT_EQ(drawn.color, expected.color) << i;
        }
    }
}

// The two fonts as the asset generator made them.
TEST(GeneratedFonts, MetricsMeasureAndPlaceTheirGlyphs) {
    struct Case {
        TextureFontDesc const* desc;
        float lineHeight;
        Glyph a, small, space;
    } cases[] = {
        {&font_din50,
         50.000004f,
         {'A', -4, 16.000004f, 16.666668f},
         {'a', -3, 24.000004f, 15.875111f},
         {' ', -4, 46.000004f, 7.739666f}},
        {&font_comic50, 50, {'A', -2, -2, 38.781322f}, {'a', -2, 0, 35.364464f}, {' ', -4, 46, 22.722095f}},
    };
    for (Case const& c : cases) {
        TextureFont font(*c.desc);
        ASSERT_EQ(font.glyphs.size(), 97u);
        EXPECT_EQ(font.glyphSliceCount, 97);
        EXPECT_FLOAT_EQ(font.height(50), c.lineHeight);
        EXPECT_FLOAT_EQ(font.height(25), c.lineHeight / 2);
        // Every printable code has a glyph; code 127 draws as the space.
        for (int code = 32; code < 127; ++code)
            EXPECT_GE(font.glyphIndex[size_t(code)], 0) << code;
        EXPECT_EQ(font.glyphIndex[127], 0);
        // The backslash is code 92, 60 places after the space, yet its glyph is number 88: glyphs
        // are not stored in code order, so they have to be looked up through glyphIndex.
        EXPECT_EQ(font.glyphIndex['\\'], 88);
        for (Glyph const& expected : {c.a, c.small, c.space}) {
            Glyph const& g = font.glyphs[size_t(font.glyphIndex[expected.character])];
            EXPECT_FLOAT_EQ(g.xOffset, expected.xOffset);
            EXPECT_FLOAT_EQ(g.yOffset, expected.yOffset);
            EXPECT_FLOAT_EQ(g.advance, expected.advance);
        }
        std::string text = "Aa A";
        Label l = label(text, 100, 200, 25);
        // "Aa A" holds two 'A's, one 'a' and one space, at half size. For the DIN font that is 0.5
        // x 56.948113, about 28.47.
        float expectedWidth = 0.5f * (2 * c.a.advance + c.small.advance + c.space.advance);
        EXPECT_NEAR(font.width(l), expectedWidth, 1e-4);
        Vector2 size = font.draw(l);
        EXPECT_NEAR(size.x, expectedWidth, 1e-4);
        ASSERT_EQ(font.glyphSprites.size(), 4u);
        EXPECT_NEAR(font.glyphSprites[0].transform.tx, 100 + 0.5f * c.a.xOffset, 1e-4);
        EXPECT_NEAR(font.glyphSprites[0].transform.ty, 200 + 0.5f * c.a.yOffset, 1e-4);
        // The second glyph adds the first one's advance to its own offset before scaling: for the
        // DIN font 100 + 0.5 x (16.666668 - 3) = 106.83.
        EXPECT_NEAR(font.glyphSprites[1].transform.tx, 100 + 0.5f * (c.a.advance + c.small.xOffset), 1e-4);
        // The space's picture is empty; every other glyph has one on layer 0 of the font texture.
        EXPECT_EQ(font.glyphSprites[2].slice->width, 0);
        EXPECT_GT(font.glyphSprites[3].slice->width, 0);
        EXPECT_EQ(font.glyphSprites[3].slice->page, 0);
    }
}
