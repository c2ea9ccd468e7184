/*
 * Feeds damaged and good texture files to the loader and checks how each attempt ends. Helpers
 * write small files into a scratch directory, either as LZ4 blocks or as plain bytes, and the
 * loader is then called with the layer size and count they should hold. Bad files must end a child
 * process with exit code 1 and a message giving the reason; good ones must yield an image.
 */
#include "GfxFixture.h"

#include "Common/ContentHash.h"
#include "Common/TextureArray.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The process id in the directory name keeps test programs running at the same time from
// overwriting each other's files.
fs::path scratch(std::string const& name) {
    fs::path dir = fs::temp_directory_path() / ("brakmoor-texture-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir / name;
}

void write(fs::path const& path, std::vector<char> const& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A bare LZ4 block does not record its decoded size, so the loader has only its expected size to
// compare with. LZ4_compressBound makes the buffer large enough for the worst case, and the resize
// drops the unused tail, which would otherwise be read as block data.
std::vector<char> compressed(size_t rawSize) {
    std::vector<char> raw(rawSize, 7);
    std::vector<char> block(static_cast<size_t>(LZ4_compressBound(int(rawSize))));
    int n = LZ4_compress_default(raw.data(), block.data(), int(rawSize), int(block.size()));
    block.resize(size_t(n));
    return block;
}

// The fatal line, with the file name, the reason and the full path.
std::string fatalLine(fs::path const& path, std::string const& reason) {
    std::string text = path.filename().string() + " " + reason +
                       ".\n\nMissing or damaged data files. Try reinstalling. (" + path.string() + ")";
    // EXPECT_EXIT treats the text as a regular expression, so special characters are escaped:
    // "short.lz4" becomes "short\.lz4".
    std::string pattern;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}

TEST(TextureArrayDeathTest, DamagedFilesEndTheProgramWithTheirReason) {
    setenv("BRAKMOOR_NO_ALERT", "1", 1);
    IVector2 tiny{2, 2}; // 16 bytes per layer

    fs::path shortBlock = scratch("short.lz4");
    write(shortBlock, compressed(15));
    EXPECT_EXIT(LoadTextureArrayFromFile(shortBlock, tiny, 1, 0), ::testing::ExitedWithCode(1),
                fatalLine(shortBlock, "decodes to 15 bytes where 16 were expected"));

    fs::path notABlock = scratch("font_din.lz4");
    write(notABlock, std::vector<char>(16, 0));
    // LZ4 reports a failed decode as a negative number whose magnitude is its own detail, so the
    // pattern is written by hand and takes any digits.
    EXPECT_EXIT(LoadTextureArrayFromFile(notABlock, tiny, 1, 0), ::testing::ExitedWithCode(1),
                "font_din\\.lz4 decodes to -[0-9]+ bytes where 16 were expected");

    fs::path longBlock = scratch("long.lz4");
    // A valid block of 32 bytes does not fit the 16-byte output, so the reported count is
    // negative, not 32.
    write(longBlock, compressed(32));
    EXPECT_EXIT(LoadTextureArrayFromFile(longBlock, tiny, 1, 0), ::testing::ExitedWithCode(1),
                "long\\.lz4 decodes to -[0-9]+ bytes where 16 were expected");

    fs::path empty = scratch("empty.lz4");
    // An empty file opens, but a mapping of length zero fails, hence a different reason from the
    // missing file below.
    write(empty, {});
    EXPECT_EXIT(LoadTextureArrayFromFile(empty, tiny, 1, 0), ::testing::ExitedWithCode(1),
                fatalLine(empty, "cannot be mapped into memory"));

    fs::path missing = scratch("missing.lz4");
    EXPECT_EXIT(LoadTextureArrayFromFile(missing, tiny, 1, 0), ::testing::ExitedWithCode(1),
                fatalLine(missing, "cannot be opened"));

    fs::path shortRaw = scratch("short.rgba");
    write(shortRaw, std::vector<char>(31, 1));
    EXPECT_EXIT(LoadTextureArrayFromFile(shortRaw, tiny, 2, 0), ::testing::ExitedWithCode(1),
                fatalLine(shortRaw, "is 31 bytes where 32 were expected, so it is truncated or corrupt"));
}

TEST(TextureArrayDeathTest, AtlasOneByteShortNamesBothSizes) {
    setenv("BRAKMOOR_NO_ALERT", "1", 1);
    fs::path atlas = scratch("textures.lz4");
    // Four layers of 2048 x 2048 at 4 bytes a pixel take 67108864 bytes; this is one less.
    write(atlas, compressed(67108863));
    EXPECT_EXIT(LoadTextureArrayFromFile(atlas, {2048, 2048}, 4, 0), ::testing::ExitedWithCode(1),
                fatalLine(atlas, "decodes to 67108863 bytes where 67108864 were expected"));
}

class TextureArrayLoad : public GfxFixture {};

TEST_F(TextureArrayLoad, GoodFilesMakeAnImageOfTheLayerSize) {
    fs::path block = scratch("good.lz4");
    std::vector<char> const good = compressed(2 * 2 * 4 * 3);
    write(block, good);
    // The hash covers the compressed bytes as they stand in the file, not the 48 decoded ones.
    gfx::Image fromBlock = LoadTextureArrayFromFile(block, {2, 2}, 3, contentHash(good.data(), good.size()));
    EXPECT_NE(fromBlock.id, 0u);

    // Only an exact ".lz4" is a block: other cases and longer raw files are read as pixels.
    fs::path upper = scratch("raw.LZ4");
    std::vector<char> const pixels(17, 3);
    write(upper, pixels);
    // One 2 x 2 layer needs 16 of the 17 bytes, and the hash covers just those 16.
    gfx::Image fromRaw = LoadTextureArrayFromFile(upper, {2, 2}, 1, contentHash(pixels.data(), 16));
    int32_t width = 0, height = 0;
    gfx::imageSize(fromRaw, &width, &height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    gfx::destroyImage(fromBlock);
    gfx::destroyImage(fromRaw);
}
