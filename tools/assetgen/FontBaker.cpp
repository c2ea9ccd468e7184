#include "tools/assetgen/FontBaker.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

constexpr char const* signs = "!@#$%^&*()-=_+[]{};'`~\\:\"|,./<>?";

// Distance-field steepness: alpha steps this much per pixel of distance, so a
// glyph image's margin falls off to zero within the padding.
constexpr float distanceScale(int padding) { return 128.0f / float(padding); }

} // namespace

std::string fontCharset()
{
    std::string charset = " ";
    for (char c = 'A'; c <= 'Z'; ++c)
        charset += c;
    for (char c = 'a'; c <= 'z'; ++c)
        charset += c;
    for (char c = '0'; c <= '9'; ++c)
        charset += c;
    return charset + signs;
}

std::vector<uint8_t> fontGlyphOrder()
{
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

bool bakeFont(FontRecipe const& recipe, BakedFont& font)
{
    std::ifstream in(recipe.fontPath, std::ios::binary);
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
    float const scale = key.advance / float(keyAdvance);
    float const pixelScale = distanceScale(recipe.padding);

    struct Image {
        int width = 0, height = 0, xoff = 0, yoff = 0;
        std::vector<uint8_t> alpha;
    };
    auto render = [&](int codepoint) {
        Image image;
        unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, codepoint, recipe.padding, 128, pixelScale, &image.width,
                                                   &image.height, &image.xoff, &image.yoff);
        if (sdf) {
            image.alpha.assign(sdf, sdf + size_t(image.width) * image.height);
            stbtt_FreeSDF(sdf, nullptr);
        } else {
            image.width = image.height = 0;
        }
        return image;
    };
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
                glyph.xOffset = o.xOffset;
                glyph.yOffset = o.yOffset;
                glyph.advance = o.advance;
            }
        font.glyphs.push_back(glyph);
        Frame frame;
        frame.name = "glyph_" + std::to_string(g);
        frame.width = image.width;
        frame.height = image.height;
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
    for (int code = 32; code <= 126; ++code)
        for (size_t g = 0; g < order.size(); ++g)
            if (order[g] == code)
                font.glyphIndex[code] = int8_t(g); // the last of several wins: the backslash in use
    font.glyphIndex[127] = 0;
    return buildAtlas(frames, pictures, recipe.textureSize, 1, font.atlas);
}
