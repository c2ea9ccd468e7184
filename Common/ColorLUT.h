#pragma once

#include "Common/IVector2.h"
#include "Common/platform/Gfx.h"

#include <cstdint>
#include <vector>

// A 32 x 32 x 32 colour look-up table stored as a 1024 x 32 image: 32 tiles
// side by side, one per blue level, red across each tile and green down.
class ColorLUT {
public:
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    gfx::Image image;
    std::vector<uint32_t> tables; // depth × width × height texels, bytes red, green, blue, alpha
    std::vector<uint32_t> upload; // width × height texels
    bool pending = false;

    void create(IVector2 size, int32_t tableCount);
    // The table that maps every colour to itself.
    void identity();

    // Texel of table 0 for red, green and blue indices 0 to 31.
    uint32_t texel(int r, int g, int b) const { return tables[size_t(g) * size_t(width) + size_t(32 * b + r)]; }
    // Whether the table holds the identity: true from identity until the next create.
    bool isIdentity() const { return identityFilled; }

private:
    bool identityFilled = false;
};
