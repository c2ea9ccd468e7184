#pragma once

#include "game/data/Slices.h"

#include <lz4.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The built atlas's pixels as the game uploads them, decoded from the data
// folder's textures.lz4, so a test can read what a slice shows.
class AtlasPixels {
public:
    AtlasPixels() {
        std::ifstream in(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / "textures.lz4", std::ios::binary);
        std::vector<char> block{std::istreambuf_iterator<char>(in), {}};
        pixels.resize(size_t(atlas.textureSize.x) * size_t(atlas.textureSize.y) * 4 * size_t(atlas.textureCount));
        if (LZ4_decompress_safe(block.data(), pixels.data(), int(block.size()), int(pixels.size())) !=
            int(pixels.size()))
            pixels.clear();
    }

    bool decoded() const { return !pixels.empty(); }

    // Red, green, blue and opacity of the pixel at (x, y) inside the slice.
    std::array<uint8_t, 4> at(Slice const& slice, int x, int y) const {
        size_t offset = ((size_t(slice.page) * size_t(atlas.textureSize.y) + size_t(slice.atlasY + y)) *
                             size_t(atlas.textureSize.x) +
                         size_t(slice.atlasX + x)) *
                        4;
        return {uint8_t(pixels[offset]), uint8_t(pixels[offset + 1]), uint8_t(pixels[offset + 2]),
                uint8_t(pixels[offset + 3])};
    }

private:
    std::vector<char> pixels;
};
