/*
 * Turns the packed texture files back into PNG pictures for the eye. One path writes each layer of
 * every sheet whole; the other cuts chosen slices out of the atlas by the manifest's coordinates
 * and packs them in rows on a new canvas. Both decode the file first and flatten transparency,
 * since the PNGs have three channels.
 */
#include "tools/assetgen/ContactSheet.h"

#include "tools/assetgen/DataFile.h"
#include "tools/assetgen/SheetFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

namespace {

// With `alphaOnly` the alpha becomes a grey level. Otherwise the colour is blended over squares of
// 16 pixels: 200 at alpha 128 over 110 gives (200 * 128 + 110 * 127) / 255 = 155.
bool writeSheet(std::string const& path, uint8_t const* rgba, int size, bool alphaOnly) {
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

bool writeContactSheets(std::string const& dataDir, std::string const& outDir) {
    std::error_code error;
    // The error code keeps this from throwing; a folder that could not be made shows when the PNGs
    // fail to write.
    std::filesystem::create_directories(outDir, error);
    bool ok = true;
    for (SheetFile const& f : sheetFiles) {
        std::vector<uint8_t> pixels;
        long long decoded = 0;
        size_t layerBytes = size_t(f.size) * f.size * 4;
        if (!readLz4File(dataDir + "/" + f.name, layerBytes * f.layers, pixels, decoded)) {
            std::fprintf(stderr, "assetgen: %s/%s does not decode (%lld bytes)\n", dataDir.c_str(), f.name, decoded);
            ok = false;
            continue;
        }
        std::string stem = std::filesystem::path(f.name).stem().string();
        // The write stands before `ok` in the condition, so a failed layer does not keep the later
        // ones from being written. A sheet of a single layer is shown by its alpha.
        for (int layer = 0; layer < f.layers; ++layer)
            ok = writeSheet(outDir + "/" + stem + "_" + std::to_string(layer) + ".png",
                            pixels.data() + layer * layerBytes, f.size, f.layers == 1) &&
                 ok;
    }
    return ok;
}

bool writeSliceSheet(std::string const& dataDir, std::string const& manifest, std::string const& filter, int scale,
                     std::string const& outPath) {
    constexpr int size = atlasFile.size, layers = atlasFile.layers;
    std::vector<uint8_t> pixels;
    long long decoded = 0;
    if (!readLz4File(dataDir + "/" + atlasFile.name, size_t(size) * size * 4 * layers, pixels, decoded))
        return false;
    struct Entry {
        int x, y, w, h, page;
    };
    std::vector<Entry> entries;
    std::ifstream in(manifest);
    std::string line;
    // Skips the atlas header; the loop then stops at the next one, so font glyphs never get in.
    std::getline(in, line);
    while (std::getline(in, line) && line.rfind("atlas ", 0) != 0) {
        std::istringstream words(line);
        std::string name;
        int sw, sh, tx, ty;
        Entry e;
        words >> name >> sw >> sh >> tx >> ty >> e.x >> e.y >> e.w >> e.h >> e.page;
        // An empty filter matches every name. Slices without width have nothing to show.
        if (name.find(filter) != std::string::npos && e.w > 0)
            entries.push_back(e);
    }
    int const width = 1800, gap = 6;
    int x = gap, y = gap, rowH = 0;
    std::vector<std::pair<int, int>> spots;
    for (Entry const& e : entries) {
        // At scale 4, slices 100 wide start at 6, 412, 818 and 1224; a fifth at 1630 would need
        // 2036, so it opens a new row.
        if (x + e.w * scale + gap > width) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        spots.push_back({x, y});
        x += e.w * scale + gap;
        rowH = std::max(rowH, e.h * scale);
    }
    // When nothing matches, a strip 12 pixels high is still written.
    int height = std::max(1, y + rowH + gap);
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry const& e = entries[i];
        for (int py = 0; py < e.h * scale; ++py)
            for (int px = 0; px < e.w * scale; ++px) {
                // Whole-number division repeats each source pixel in a block of `scale` by
                // `scale`, which keeps the edges sharp.
                uint8_t const* src =
                    &pixels[((size_t(e.page) * size + e.y + py / scale) * size + e.x + px / scale) * 4];
                std::copy_n(src, 4, &rgba[(size_t(spots[i].second + py) * width + spots[i].first + px) * 4]);
            }
    }
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        int checker = (((i % width) / 8 + (i / width) / 8) % 2) ? 150 : 110;
        for (int k = 0; k < 3; ++k)
            rgb[i * 3 + k] = uint8_t((rgba[i * 4 + k] * rgba[i * 4 + 3] + checker * (255 - rgba[i * 4 + 3])) / 255);
    }
    return stbi_write_png(outPath.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}
