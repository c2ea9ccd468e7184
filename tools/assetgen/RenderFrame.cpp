/*
 * Runs a frame's draw callback on a temporary Cairo surface and copies the pixels out as straight
 * RGBA bytes.
 */
#include "tools/assetgen/Frame.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

Picture renderFrame(Frame const& frame) {
    Picture picture(frame.width, frame.height);
    if (frame.width <= 0 || frame.height <= 0 || !frame.draw)
        return picture;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height);
    cairo_t* cr = cairo_create(surface);
    // Puts the drawing's origin at pixel (-hotX, -hotY): a hotX of -20 leaves 20 pixels to its
    // left.
    cairo_translate(cr, -frame.hotX, -frame.hotY);
    frame.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    unsigned char const* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < frame.height; ++y) {
        uint32_t const* row = reinterpret_cast<uint32_t const*>(data + size_t(y) * stride);
        for (int x = 0; x < frame.width; ++x) {
            uint32_t argb = row[x];
            uint32_t a = argb >> 24;
            uint8_t* p = picture.at(x, y);
            // Clear pixels must be skipped, as the divisions below divide by alpha.
            if (a == 0)
                continue;
            // Cairo keeps premultiplied colour; the game wants it straight.
            p[0] = uint8_t(std::min(255u, (((argb >> 16) & 0xff) * 255 + a / 2) / a));
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            p[1] = uint8_t(std::min(255u, (((argb >> 8) & 0xff) * 255 + a / 2) / a));
            p[2] = uint8_t(std::min(255u, ((argb & 0xff) * 255 + a / 2) / a));
            p[3] = uint8_t(a);
        }
    }
    // The surface owns the pixels behind data, so it must outlive the loop.
    cairo_surface_destroy(surface);
    return picture;
}
