/*
 * Packs pixels into a compressed LZ4 file and unpacks them again. Writing compresses in memory and
 * hashes the result before it touches the disk; reading loads the whole file and decodes it in one
 * call. A raw block stores no pixel count, so the reader has to be told the size.
 */
#include "tools/assetgen/DataFile.h"

#include "Common/ContentHash.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Higher levels shrink the atlas little and cost seconds per build.
constexpr int compressionLevel = 6;

} // namespace

bool writeLz4File(std::string const& path, std::vector<uint8_t> const& pixels, uint64_t& fileHash) {
    // The bound is the worst case, so pixels that do not shrink still fit.
    std::vector<char> block(size_t(LZ4_compressBound(int(pixels.size()))));
    int size = LZ4_compress_HC(reinterpret_cast<char const*>(pixels.data()), block.data(), int(pixels.size()),
                               int(block.size()), compressionLevel);
    if (size <= 0) {
        std::fprintf(stderr, "assetgen: cannot compress %s\n", path.c_str());
        return false;
    }
    // Covers just the compressed bytes, not the spare room behind them.
    fileHash = contentHash(block.data(), size_t(size));
    // Write beside the target and rename, so a failed run never leaves half a file.
    std::string temporary = path + ".part";
    {
        // The inner braces close the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(block.data(), size);
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool readLz4File(std::string const& path, size_t expected, std::vector<uint8_t>& pixels, long long& decoded) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pixels.assign(expected, 0);
    decoded =
        LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(pixels.data()), int(block.size()), int(expected));
    // A shorter block decodes without error, so the count must match exactly.
    return decoded == (long long)expected;
}
