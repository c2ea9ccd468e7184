/*
 * Keeps a colour table in memory and mirrors it to an image when a graphics device is there;
 * identity builds on create and then fills both.
 */
#include "Common/ColorLUT.h"

#include <cmath>

void ColorLUT::create(IVector2 size, int32_t tableCount) {
    gfx::destroyImage(image);
    width = size.x;
    height = size.y;
    depth = tableCount;
    tables.assign(size_t(depth) * size_t(width) * size_t(height), 0);
    upload.assign(size_t(width) * size_t(height), 0);
    gfx::ImageDesc desc;
    desc.width = width;
    desc.height = height;
    desc.dynamic = true;
    desc.label = "colour lut";
    image = gfx::isValid() ? gfx::makeImage(desc) : gfx::Image{};
    pending = true;
    // identity sets both flags again after filling, so it must call create first.
    identityFilled = false;
}

void ColorLUT::identity() {
    create({1024, 32}, 1);
    // Spreads 32 steps over a byte: 0 gives 0, 16 gives 132 and 31 gives 255.
    auto level = [](int i) { return uint32_t(std::lround(float(i) * 255.0f / 31.0f)); };
    for (int b = 0; b < 32; ++b)
        for (int g = 0; g < 32; ++g)
            for (int r = 0; r < 32; ++r)
                tables[size_t(g) * size_t(width) + size_t(32 * b + r)] =
                    level(r) | level(g) << 8 | level(b) << 16 | 0xffu << 24;
    // Table 0 comes first in tables, so its first width × height texels are the image.
    upload.assign(tables.begin(), tables.begin() + ptrdiff_t(width) * height);
    pending = false;
    identityFilled = true;
    if (image.id)
        gfx::updateImage(image, upload.data(), upload.size() * sizeof(uint32_t));
}
