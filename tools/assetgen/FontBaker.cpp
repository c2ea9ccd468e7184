/*
 * Bakes a font file into glyph metrics and a one-layer atlas of distance-field images. bakeFont
 * takes scale and baseline from the recipe's first override, then walks fontGlyphOrder: a glyph is
 * rasterised large, measured by signedDistance, averaged down to alpha and, where overridden,
 * shifted to the given offsets. A glyph's place in that order is its number in the metrics,
 * frames, pictures and glyphIndex alike, so those lists must grow in step.
 */
#include "tools/assetgen/FontBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

// fontGlyphOrder copies the charset only up to the backslash and spells out the rest itself, so a
// sign added behind the backslash here must be added there too.
constexpr char const* signs = "!@#$%^&*()-=_+[]{};'`~\\:\"|,./<>?";

// Distance-field steepness: alpha steps this much per pixel of distance, so a
// glyph image's margin falls off to zero within the padding.
constexpr float distanceScale(int padding) { return 128.0f / float(padding); }

constexpr int supersample = 4;

// Squared distances along one line to the nearest marked sample (lower envelope
// of parabolas).
void distanceLine(std::vector<float>& f, int n) {
    // Needs n of at least 1, as sample 0 seeds the envelope. v holds the samples whose parabolas
    // form it, left to right, and v[i] is lowest from z[i] to z[i + 1]. For f = {0, 1e12, 1e12,
    // 0}, samples 1 and 2 are gone by the time sample 3 meets sample 0 at 9 / 6 = 1.5, which gives
    // {0, 1, 1, 0}.
    std::vector<float> d(n), z(n + 1);
    std::vector<int> v(n);
    int k = 0;
    v[0] = 0;
    z[0] = -1e20f;
    z[1] = 1e20f;
    for (int q = 1; q < n; ++q) {
        auto meet = [&](int p) { return ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * q - 2.0f * p); };
        float s = meet(v[k]);
        // A parabola overtaken before its own stretch begins is nowhere lowest and is dropped.
        // z[0] lies below the crossings that values up to 1e12 can give, so k stops at 0.
        while (s <= z[k]) {
            --k;
            s = meet(v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = 1e20f;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        d[q] = float(q - v[k]) * (q - v[k]) + f[v[k]];
    }
    f = d;
}

std::vector<float> squaredDistanceTo(std::vector<uint8_t> const& marked, int w, int h) {
    // Has to be finite: two unmarked samples then cancel in distanceLine, where infinities would
    // give NaN.
    constexpr float far = 1e12f;
    std::vector<float> grid(size_t(w) * h);
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i] = marked[i] ? 0 : far;
    std::vector<float> line;
    for (int x = 0; x < w; ++x) {
        line.resize(h);
        for (int y = 0; y < h; ++y)
            line[y] = grid[size_t(y) * w + x];
        distanceLine(line, h);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * w + x] = line[y];
    }
    // The columns now hold squared vertical distances and this pass adds the horizontal ones: a
    // mark 3 across and 4 down gives 16, then 16 + 9 = 25.
    for (int y = 0; y < h; ++y) {
        line.assign(grid.begin() + size_t(y) * w, grid.begin() + size_t(y + 1) * w);
        distanceLine(line, w);
        std::copy(line.begin(), line.end(), grid.begin() + size_t(y) * w);
    }
    return grid;
}

// Signed distance in supersampled pixels from each sample to the outline:
// negative inside the glyph.
std::vector<float> signedDistance(std::vector<uint8_t> const& coverage, int w, int h) {
    std::vector<uint8_t> inside(coverage.size()), outside(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        inside[i] = coverage[i] >= 128;
        outside[i] = !inside[i];
    }
    std::vector<float> toInside = squaredDistanceTo(inside, w, h), toOutside = squaredDistanceTo(outside, w, h);
    std::vector<float> field(coverage.size());
    // Distances run between sample centres, but the outline lies halfway between an inside and an
    // outside sample. Taking off 0.5 puts two such neighbours at -0.5 and +0.5.
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = inside[i] ? -(std::sqrt(toOutside[i]) - 0.5f) : std::sqrt(toInside[i]) - 0.5f;
    return field;
}

} // namespace

std::string fontCharset() {
    std::string charset = " ";
    for (char c = 'A'; c <= 'Z'; ++c)
        charset += c;
    for (char c = 'a'; c <= 'z'; ++c)
        charset += c;
    for (char c = '0'; c <= '9'; ++c)
        charset += c;
    return charset + signs;
}

// Gives 97 entries for 95 characters: 85 up to the tilde, backslashes at 85, 86 and 88 around the
// colon at 87, then eight more signs.
std::vector<uint8_t> fontGlyphOrder() {
    std::string const charset = fontCharset();
    std::vector<uint8_t> order;
    // Space, letters, digits and the signs up to the tilde keep charset order.
    for (size_t i = 0; i < charset.size() && charset[i] != '\\'; ++i)
        order.push_back(uint8_t(charset[i]));
    // Three backslash glyphs surround the colon; the last is the one in use.
    order.push_back('\\');
    order.push_back('\\');
    order.push_back(':');
    order.push_back('\\');
    for (char c : std::string("\"|,./<>?"))
        order.push_back(uint8_t(c));
    return order;
}

// Needs at least one override. An unreadable font is reported and returns false before the output
// is touched.
bool bakeFont(FontRecipe const& recipe, BakedFont& font) {
    std::ifstream in(recipe.fontPath, std::ios::binary);
    // These bytes must outlive info, since stb_truetype keeps a pointer to them.
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        std::fprintf(stderr, "assetgen: cannot read font %s\n", recipe.fontPath.c_str());
        return false;
    }
    font.recipe = recipe;
    font.charset = fontCharset();
    std::vector<uint8_t> const order = fontGlyphOrder();

    GlyphOverride const& key = recipe.overrides.front();
    int keyAdvance = 0, keyBearing = 0;
    stbtt_GetCodepointHMetrics(&info, key.character, &keyAdvance, &keyBearing);
    // Pixels per font unit: a wanted advance of 20 for a glyph 1000 units wide gives 0.02.
    float const scale = key.advance / float(keyAdvance);
    float const pixelScale = distanceScale(recipe.padding);

    struct Image {
        int width = 0, height = 0, xoff = 0, yoff = 0;
        std::vector<uint8_t> alpha;
    };
    // The rasteriser flattens every curve kind, so the field is measured on a
    // supersampled coverage bitmap rather than on the outline itself.
    auto render = [&](int codepoint) {
        Image image;
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
        if (x1 <= x0 || y1 <= y0)
            return image;
        int const pad = recipe.padding;
        image.xoff = x0 - pad;
        image.yoff = y0 - pad;
        image.width = x1 - x0 + 2 * pad;
        image.height = y1 - y0 + 2 * pad;
        int const W = image.width * supersample, H = image.height * supersample;
        std::vector<uint8_t> coverage(size_t(W) * H, 0);
        int hx0, hy0, hx1, hy1;
        float const fine = scale * supersample;
        stbtt_GetCodepointBitmapBox(&info, codepoint, fine, fine, &hx0, &hy0, &hx1, &hy1);
        // The fine bitmap is placed by its own box, which keeps the fraction of a pixel that the
        // coarse box rounds off: a left edge at 1.3 with padding 4 gives xoff -3 and hx0 5, so ox
        // is 17, the 16 padding samples plus 1.
        int ox = hx0 - image.xoff * supersample, oy = hy0 - image.yoff * supersample;
        int gw = std::min(hx1 - hx0, W - ox), gh = std::min(hy1 - hy0, H - oy);
        if (ox >= 0 && oy >= 0 && gw > 0 && gh > 0)
            stbtt_MakeCodepointBitmap(&info, &coverage[size_t(oy) * W + ox], gw, gh, W, fine, fine, codepoint);
        std::vector<float> field = signedDistance(coverage, W, H);
        image.alpha.resize(size_t(image.width) * image.height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                double sum = 0;
                for (int sy = 0; sy < supersample; ++sy)
                    for (int sx = 0; sx < supersample; ++sx)
                        sum += field[size_t(y * supersample + sy) * W + x * supersample + sx];
                double d = sum / (supersample * supersample) / supersample; // in texture pixels, negative inside
                // With padding 4, a mean of 2 pixels outside gives 128 - 2 * 32 = 64. Four pixels
                // inside gives 256, which the clamp keeps from wrapping to 0.
                double v = 128.0 - d * pixelScale;
                image.alpha[size_t(y) * image.width + x] = uint8_t(std::clamp(std::lround(v), 0L, 255L));
            }
        return image;
    };
    // Drops (positive) or adds (negative) columns and rows at the top left.
    auto shifted = [](Image const& in, int dx, int dy) {
        // A dx of 3 turns a 20 wide image into 17 columns starting at the old column 3; -2 makes
        // it 22 with two clear columns first. The result carries no offsets, as the caller has
        // already stored them in the glyph.
        Image out;
        out.width = std::max(0, in.width - dx);
        out.height = std::max(0, in.height - dy);
        out.alpha.assign(size_t(out.width) * out.height, 0);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                int sx = x + dx, sy = y + dy;
                if (sx >= 0 && sy >= 0 && sx < in.width && sy < in.height)
                    out.alpha[size_t(y) * out.width + x] = in.alpha[size_t(sy) * in.width + sx];
            }
        return out;
    };
    // With a yOffset of 5 and an image top at -18 the baseline becomes 23, and a glyph whose image
    // top is at -12 then gets yOffset 11.
    Image keyImage = render(key.character);
    // The baseline sits where the key glyph's image top lands on its given offset.
    float const baseline = key.yOffset - float(keyImage.yoff);

    std::vector<Frame> frames;
    std::vector<Picture> pictures;
    font.glyphs.clear();
    font.glyphIndex.fill(-1);
    for (size_t g = 0; g < order.size(); ++g) {
        uint8_t c = order[g];
        Image image = c == ' ' ? Image{} : render(c);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        BakedGlyph glyph{c, float(image.xoff), baseline + float(image.yoff), float(advance) * scale};
        for (GlyphOverride const& o : recipe.overrides)
            if (uint8_t(o.character) == c) {
                // Keep the given offsets and move the image under them, so
                // the glyph still lands where the font puts it.
                if (image.width > 0) {
                    // Moving an offset from -3 to -1 gives dx 2: two columns go, and the old
                    // column 2 is drawn at -1, where it was before. Images move by whole pixels
                    // only.
                    int dx = int(std::lround(o.xOffset - glyph.xOffset)),
                        dy = int(std::lround(o.yOffset - glyph.yOffset));
                    image = shifted(image, dx, dy);
                }
                glyph.xOffset = o.xOffset;
                glyph.yOffset = o.yOffset;
                glyph.advance = o.advance;
            }
        font.glyphs.push_back(glyph);
        Frame frame;
        frame.name = "glyph_" + std::to_string(g);
        frame.width = image.width;
        frame.height = image.height;
        // Trimming would cut into the clear margin and put the image out of step with the offsets
        // stored above.
        frame.trim = false;
        frames.push_back(frame);
        Picture picture(image.width, image.height);
        for (size_t i = 0; i < image.alpha.size(); ++i) {
            picture.rgba[i * 4 + 0] = 255;
            picture.rgba[i * 4 + 1] = 255;
            picture.rgba[i * 4 + 2] = 255;
            picture.rgba[i * 4 + 3] = image.alpha[i];
        }
        pictures.push_back(std::move(picture));
    }
    // Codes below 32 keep -1. Glyph numbers end at 96, within the range of int8_t.
    for (int code = 32; code <= 126; ++code)
        for (size_t g = 0; g < order.size(); ++g)
            if (order[g] == code)
                font.glyphIndex[code] = int8_t(g); // the last of several wins: the backslash in use
    font.glyphIndex[127] = 0;
    return buildAtlas(frames, pictures, recipe.file.size, recipe.file.layers, font.atlas);
}
