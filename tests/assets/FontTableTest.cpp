/*
 * Holds the two font tables to fixed metrics and to the pixels of the atlases they point into.
 * Each test walks the same list from fonts(), so a font added there gets the metric, index and
 * pixel checks together. A character code leads through glyphIndex to a glyph number, and the
 * slices are numbered from the same space at 0. The pixel test also needs the compressed atlas
 * files on disk, which decode() reads.
 */
#include "game/data/Fonts.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The font is held by reference, so the checks read the real table. The file name serves both to
// load the atlas and to label failures.
struct FontCase {
    TextureFontDesc const& font;
    char const* file;
    int textureSize;
    float lineHeight;
    Glyph capitalA, smallA, space;
};

std::vector<FontCase> const& fonts() {
    static std::vector<FontCase> const list = {
        {font_din50,
         "font_din.lz4",
         320,
         50.000004f,
         {'A', -4, 16.000004f, 16.666668f},
         {'a', -3, 24.000004f, 15.875111f},
         {' ', -4, 46.000004f, 7.739666f}},
        {font_comic50,
         "font_comic.lz4",
         576,
         50.0f,
         {'A', -2, -2, 38.781322f},
         {'a', -2, 0, 35.364464f},
         {' ', -4, 46, 22.722095f}},
    };
    return list;
}

// Floats are compared exactly, without a tolerance, so a table whose values shift by a rounding
// step fails.
void expectGlyph(Glyph const& actual, Glyph const& expected) {
    EXPECT_EQ(actual.character, expected.character);
    EXPECT_EQ(actual.xOffset, expected.xOffset);
    EXPECT_EQ(actual.yOffset, expected.yOffset);
    EXPECT_EQ(actual.advance, expected.advance);
}

TEST(FontTable, DescribesBothFontsWithTheirFixedMetrics) {
    for (FontCase const& c : fonts()) {
        SCOPED_TRACE(c.file);
        TextureFontDesc const& f = c.font;
        EXPECT_EQ(f.size, 50.0f);
        EXPECT_EQ(f.textureSize.x, c.textureSize);
        EXPECT_EQ(f.textureSize.y, c.textureSize);
        EXPECT_EQ(f.textureCount, 1);
        // 50.000004f is the next float above 50, so the two fonts' line heights really differ
        // here.
        EXPECT_EQ(f.lineHeight, c.lineHeight);
        EXPECT_EQ(f.fixedAdvance, -1.0f);
        EXPECT_TRUE(f.fixedAdvanceCharacters.empty());
        EXPECT_EQ(f.charset.size(), 95u);
        // A wrong size stops the test here, before the fixed glyph numbers below could read past
        // the end.
        ASSERT_EQ(f.glyphs.size(), 97u);
        ASSERT_EQ(f.glyphSliceCount, 97);
        expectGlyph(f.glyphs[1], c.capitalA);
        expectGlyph(f.glyphs[27], c.smallA);
        expectGlyph(f.glyphs[0], c.space);
        for (Glyph const& g : f.glyphs) {
            EXPECT_GT(g.advance, 0) << int(g.character);
            EXPECT_LT(g.advance, 2 * f.size) << int(g.character);
        }
    }
}

// Space comes first, then A to Z from 1, a to z from 27 and the digits from 53. Codes below 32
// that are tried give -1, while 127 falls back on glyph 0, the space.
TEST(FontTable, IndexMapsEveryPrintableCodeToItsGlyph) {
    struct Case {
        int code, glyph;
    } const cases[] = {{' ', 0},  {'A', 1},  {'Z', 26}, {'a', 27}, {'z', 52},  {'0', 53},
                       {'9', 62}, {'!', 63}, {'~', 84}, {':', 87}, {'\\', 88}, {'"', 89},
                       {'?', 96}, {127, 0},  {10, -1},  {0, -1},   {31, -1}};
    for (FontCase const& c : fonts()) {
        SCOPED_TRACE(c.file);
        for (Case const& k : cases)
            EXPECT_EQ(c.font.glyphIndex[k.code], k.glyph) << k.code;
        // Codes 32 to 126 are the 95 characters of the charset. A missing one ends the test before
        // its -1 is used as an index.
        for (int code = 32; code < 127; ++code) {
            int g = c.font.glyphIndex[code];
            ASSERT_GE(g, 0);
            EXPECT_EQ(c.font.glyphs[g].character, code);
        }
        // The index sends the backslash to glyph 88, but 85 and 86 carry it too. These two extras
        // make 97 glyphs out of 95 characters.
        EXPECT_EQ(c.font.glyphs[85].character, '\\');
        EXPECT_EQ(c.font.glyphs[86].character, '\\');
    }
}

// A raw LZ4 block doesn't record its unpacked size, so the caller must pass it. A missing or
// damaged file fails the size check but still returns a buffer of the expected length, which keeps
// the caller's indexing in range.
std::vector<uint8_t> decode(char const* file, size_t expected) {
    char const* dir = std::getenv("BRAKMOOR_DATA_DIR");
    std::ifstream in(std::string(dir ? dir : "data") + "/" + file, std::ios::binary);
    std::vector<char> block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> pixels(expected);
    int n = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(pixels.data()), int(block.size()), int(expected));
    EXPECT_EQ(n, int(expected)) << file;
    return pixels;
}

TEST(FontTable, GlyphSlicesHoldDistanceFieldsCrossingOneHalf) {
    for (FontCase const& c : fonts()) {
        SCOPED_TRACE(c.file);
        TextureFontDesc const& f = c.font;
        Slice const& space = f.glyphSlices[0];
        EXPECT_EQ(space.width, 0);
        EXPECT_EQ(space.height, 0);
        EXPECT_EQ(space.atlasX, 1);
        EXPECT_EQ(space.atlasY, 1);
        // Four bytes a pixel: 320 x 320 x 4 = 409600 bytes for the first font.
        std::vector<uint8_t> pixels = decode(c.file, size_t(c.textureSize) * c.textureSize * 4);
        // Starts at 1 because the space has an empty slice, with no pixels to look at.
        for (int g = 1; g < f.glyphSliceCount; ++g) {
            Slice const& s = f.glyphSlices[g];
            SCOPED_TRACE(g);
            EXPECT_EQ(s.trimX, 0);
            EXPECT_EQ(s.trimY, 0);
            EXPECT_EQ(s.sourceWidth, s.width);
            EXPECT_EQ(s.sourceHeight, s.height);
            EXPECT_EQ(s.page, 0);
            // These two stop the test before the loops below could read past the pixel buffer.
            ASSERT_LE(s.atlasX + s.width, c.textureSize);
            ASSERT_LE(s.atlasY + s.height, c.textureSize);
            // One half is about 128 in a byte. Alphas from 120 to 136 count for neither side, so a
            // glyph needs pixels clearly above and clearly below the middle to pass.
            int inside = 0, outside = 0;
            for (int y = s.atlasY; y < s.atlasY + s.height; ++y)
                for (int x = s.atlasX; x < s.atlasX + s.width; ++x) {
                    uint8_t a = pixels[(size_t(y) * c.textureSize + x) * 4 + 3];
                    inside += a > 136;
                    outside += a < 120;
                }
            EXPECT_GT(inside, 0);
            EXPECT_GT(outside, 0);
        }
    }
}

} // namespace
