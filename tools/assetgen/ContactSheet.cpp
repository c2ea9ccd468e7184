#include "tools/assetgen/ContactSheet.h"

#include "tools/assetgen/DataFile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

namespace {

bool writeSheet(std::string const& path, uint8_t const* rgba, int size, bool alphaOnly)
{
    std::vector<uint8_t> rgb(size_t(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t const* p = rgba + (size_t(y) * size + x) * 4;
            int checker = ((x / 16 + y / 16) % 2) ? 150 : 110;
            for (int k = 0; k < 3; ++k) {
                int c = alphaOnly ? p[3] : (p[k] * p[3] + checker * (255 - p[3])) / 255;
                rgb[(size_t(y) * size + x) * 3 + k] = uint8_t(c);
            }
        }
    if (!stbi_write_png(path.c_str(), size, size, 3, rgb.data(), size * 3)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeContactSheets(std::string const& dataDir, std::string const& outDir)
{
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    struct File {
        char const* name;
        int size, layers;
    } const files[] = {{"textures.lz4", 2048, 4}, {"font_din.lz4", 320, 1}, {"font_comic.lz4", 576, 1}};
    bool ok = true;
    for (File const& f : files) {
        std::vector<uint8_t> pixels;
        long long decoded = 0;
        size_t layerBytes = size_t(f.size) * f.size * 4;
        if (!readLz4File(dataDir + "/" + f.name, layerBytes * f.layers, pixels, decoded)) {
            std::fprintf(stderr, "assetgen: %s/%s does not decode (%lld bytes)\n", dataDir.c_str(), f.name, decoded);
            ok = false;
            continue;
        }
        std::string stem = std::filesystem::path(f.name).stem().string();
        for (int layer = 0; layer < f.layers; ++layer)
            ok = writeSheet(outDir + "/" + stem + "_" + std::to_string(layer) + ".png", pixels.data() + layer * layerBytes, f.size,
                            f.layers == 1)
                && ok;
    }
    return ok;
}
