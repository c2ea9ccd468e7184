/*
 * Reads a file of RGBA8 pixels, raw or LZ4-packed, checks it and makes a texture array of it.
 * LoadTextureArrayFromFile chooses the path by file extension; both paths verify the hash of the
 * file's bytes as stored, before any unpacking, and end in CreateTextureArrayFromData.
 */
#include "Common/TextureArray.h"

#include "Common/ContentHash.h"
#include "Common/File.h"

#include <fmt/format.h>
#include <lz4.h>

#include <climits>
#include <memory>

namespace {

// Damage that the decoder takes, or the size check misses.
constexpr char const* damaged = "is truncated or corrupt";

}

gfx::Image LoadTextureArrayFromFile(std::filesystem::path path, IVector2 size, uint64_t layers, uint64_t fileHash) {
    // Four bytes per pixel, multiplied in 64 bits so that a large array does not overflow int:
    // 4096 x 4096 with 32 layers is 2147483648 bytes.
    uint64_t expected = uint64_t(size.y) * 4 * uint64_t(size.x) * layers;
    if (path.extension() == ".lz4") {
        std::unique_ptr<uint8_t[]> pixels(new uint8_t[expected]);
        decompressLz4File(path, pixels.get(), size_t(expected), fileHash);
        return CreateTextureArrayFromData(size, pixels.get(), layers);
    }
    File::Loaded loaded = File(path).load(size_t(expected));
    if (contentHash(loaded.data, loaded.size) != fileHash) {
        loaded.unload();
        File::fatal(path, damaged);
    }
    gfx::Image image = CreateTextureArrayFromData(size, loaded.data, layers);
    loaded.unload();
    return image;
}

void decompressLz4File(std::filesystem::path const& path, void* destination, size_t expected, uint64_t fileHash) {
    File::Loaded loaded = File(path).load(0);
    // The decoder takes int sizes; larger inputs cannot be a valid block of ours.
    int result = -1;
    if (loaded.size <= size_t(INT_MAX) && expected <= size_t(INT_MAX))
        result = LZ4_decompress_safe(static_cast<char const*>(loaded.data), static_cast<char*>(destination),
                                     int(loaded.size), int(expected));
    // A wrong size is told as such; the hash then catches damage that still decodes.
    bool const whole = contentHash(loaded.data, loaded.size) == fileHash;
    loaded.unload();
    if (result < 0 || size_t(result) != expected)
        File::fatal(path, fmt::format("decodes to {} bytes where {} were expected", result, expected));
    if (!whole)
        File::fatal(path, damaged);
}

gfx::Image CreateTextureArrayFromData(IVector2 size, void const* pixels, uint64_t layers) {
    gfx::ImageDesc desc;
    desc.type = gfx::ImageType::Array;
    desc.width = size.x;
    desc.height = size.y;
    desc.layers = int32_t(layers);
    desc.data = pixels;
    desc.label = "texture array";
    return gfx::makeImage(desc);
}
