/*
 * Times two costs of one file: its LZ4 decode into a pixel buffer and the hash over the same
 * bytes. Both benchmarks share one copy in memory, read on first use and before either timed loop,
 * so disk time stays out of the figures. Both rates count the compressed size, which makes them
 * comparable.
 */
#include "Common/ContentHash.h"
#include "Common/File.h"
#include "game/data/Slices.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// What the start-up pays for the atlas file: decoding its block and checking
// its content hash, each over the built file (BRAKMOOR_DATA_DIR, or the data
// folder beside this program).
namespace {

std::vector<char> const& atlasFile() {
    static std::vector<char> const bytes = [] {
        char const* dir = std::getenv("BRAKMOOR_DATA_DIR");
        std::ifstream in((dir ? std::filesystem::path(dir) : File::bundlePath()) / "textures.lz4", std::ios::binary);
        return std::vector<char>{std::istreambuf_iterator<char>(in), {}};
    }();
    return bytes;
}

void AtlasDecode(benchmark::State& state) {
    std::vector<char> const& block = atlasFile();
    // Four bytes a pixel: two textures of 1024 x 1024 would take 8 MiB. The total must fit an int,
    // which is how LZ4 takes it.
    std::vector<char> pixels(size_t(atlas.textureSize.x) * size_t(atlas.textureSize.y) * 4 *
                             size_t(atlas.textureCount));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LZ4_decompress_safe(block.data(), pixels.data(), int(block.size()), int(pixels.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
}
BENCHMARK(AtlasDecode)->Unit(benchmark::kMillisecond);

void AtlasContentHash(benchmark::State& state) {
    std::vector<char> const& block = atlasFile();
    // Once the error is set, the loop below runs zero times.
    if (contentHash(block.data(), block.size()) != atlasFileHash)
        state.SkipWithError("the atlas file is not the one the build wrote");
    for (auto _ : state)
        benchmark::DoNotOptimize(contentHash(block.data(), block.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
}
BENCHMARK(AtlasContentHash)->Unit(benchmark::kMillisecond);

}
