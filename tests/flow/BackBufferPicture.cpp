/*
 * Copies the back buffer into memory and answers questions about its colours. readBackBuffer()
 * takes the pixels together with the virtual screen's size, which at() needs to turn a point into
 * a pixel.
 */
#include "tests/flow/BackBufferPicture.h"

#include "Common/platform/Gfx.h"
#include "game/shell/Globals.h"

#include <algorithm>
#include <cstdlib>

// With 1280 pixels across a screen 1920 wide, x = 960 gives pixel 640. A point on the right or
// lower edge would fall one past the last pixel, hence the clamp. The picture must not be empty.
std::array<uint8_t, 3> BackBufferPicture::at(Vector2 p) const {
    Vector2 const perUnit = Vector2(float(width), float(height)) / screen;
    int const x = std::clamp(int(p.x * perUnit.x), 0, width - 1);
    int const y = std::clamp(int(p.y * perUnit.y), 0, height - 1);
    size_t const offset = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[offset], rgba[offset + 1], rgba[offset + 2]};
}

// Alpha is left out of the test. An empty picture gives 0 and avoids dividing by zero.
float BackBufferPicture::nearBlackShare() const {
    size_t black = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] < 8 && rgba[i + 1] < 8 && rgba[i + 2] < 8)
            ++black;
    return rgba.empty() ? 0 : float(black) / float(rgba.size() / 4);
}

bool sameColour(std::array<uint8_t, 3> a, std::array<uint8_t, 3> b) {
    for (size_t c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > 24)
            return false;
    return true;
}

BackBufferPicture readBackBuffer() {
    BackBufferPicture picture;
    gfx::imageSize(engine.backBuffer.image, &picture.width, &picture.height);
    // Sized first, because readPixels writes straight into this memory, four bytes a pixel.
    picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
    picture.screen = engine.screen.size;
    gfx::readPixels(engine.backBuffer.attachments, 0, 0, picture.width, picture.height, picture.rgba.data());
    return picture;
}
