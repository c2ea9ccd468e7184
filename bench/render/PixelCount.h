#pragma once

#include "Common/IVector2.h"
#include "Common/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

// What a frame's sprites cost in pixels: the back buffer's pixels each quad
// covers (pixel centres inside it), by draw layer, how many of them sample a
// fully transparent texel (nearest texel, times the sprite's alpha), and how
// often each pixel is written, its clear included.
class PixelCount {
public:
    // The layer given to the glyphs, whose passes draw after every sprite.
    static constexpr int FontLayer = 64;

    PixelCount(int32_t width, int32_t height, Vector2 viewSize);
    // The sprite atlas read back from its file, for the transparent texels.
    void loadAtlas(IVector2 size, int32_t pages);
    void add(std::vector<Sprite> const& sprites);

    // Layers first to last, inclusive.
    uint64_t shaded(int first, int last) const;
    uint64_t transparent(int first, int last) const;
    double writesPerPixel() const;
    // The split by layer and the overdraw, as text.
    std::string table() const;

private:
    struct PerLayer {
        uint64_t sprites = 0, shaded = 0, transparent = 0;
    };
    int32_t width, height;
    float scaleX, scaleY;
    IVector2 atlasSize;
    std::vector<uint8_t> atlas;
    std::vector<uint16_t> writes;
    PerLayer layers[FontLayer + 1];

    bool transparentAt(Sprite const& sprite, float x, float y) const;
};
