/*
 * Saves one presented frame as a PNG and quits, driven by environment variables. setupClock must
 * run before the first frame, and afterPresent counts the calls made to it.
 */
#include "game/shell/Screenshot.h"

#include "Common/BackBuffer.h"
#include "Common/Realtime.h"
#include "Common/platform/App.h"
#include "Common/platform/Gfx.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace Screenshot {

void setupClock() {
    char const* steady = std::getenv("BRAKMOOR_SCREENSHOT_STEADY");
    if (steady && std::atoi(steady) > 0)
        Realtime::steadyStep = 1.0 / 60.0;
}

void afterPresent(BackBuffer const& backBuffer) {
    static char const* path = std::getenv("BRAKMOOR_SCREENSHOT");
    static int frames = 0;
    if (!path || !*path)
        return;
    char const* at = std::getenv("BRAKMOOR_SCREENSHOT_FRAME");
    int wanted = at ? std::atoi(at) : 30;
    // Counting starts at 1 and the test is for equality, so the picture is taken once; a frame of
    // 0, or text that atoi reads as 0, never matches.
    if (++frames != wanted)
        return;
    int32_t width = 0, height = 0;
    gfx::imageSize(backBuffer.image, &width, &height);
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    gfx::readPixels(backBuffer.attachments, 0, 0, width, height, pixels.data());
    // The screen is shown opaque; the batcher's blending leaves coverage in alpha.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    if (!stbi_write_png(path, width, height, 4, pixels.data(), width * 4))
        std::fprintf(stderr, "Screenshot: cannot write '%s'.\n", path);
    // Quits even when the write failed, so an unattended run still ends.
    requestQuit();
}

}
