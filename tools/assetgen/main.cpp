// assetgen: draws the game's pictures, bakes its two fonts and writes the
// texture files with the C++ tables that say where everything lies.
//
//   assetgen generate SLICE_LIST DIN_FONT COMIC_FONT DATA_DIR GENERATED_DIR
//   assetgen check SLICE_LIST DATA_DIR MANIFEST
//   assetgen sheets DATA_DIR OUT_DIR
//   assetgen slices DATA_DIR MANIFEST NAME_FILTER SCALE OUT_PNG

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Check.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/DataFile.h"
#include "tools/assetgen/FontBaker.h"
#include "tools/assetgen/SliceList.h"
#include "tools/assetgen/Tables.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Workers draw indices from one shared counter, so each frame goes to one thread and its picture
// lands at the same index, whatever order the threads finish in. The result vector gets its full
// size first because the threads write into it without a lock and it must not reallocate.
std::vector<Picture> renderAll(std::vector<Frame> const& frames) {
    std::vector<Picture> pictures(frames.size());
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one
    // worker then, and 8 on a 16-thread machine.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // Each worker leaves on its first index past the end, so with 10 frames and 4 workers
            // the counter stops at 14.
            for (size_t i; (i = next.fetch_add(1)) < frames.size();)
                pictures[i] = renderFrame(frames[i]);
        });
    for (std::thread& w : workers)
        w.join();
    return pictures;
}

// The order matters: generate() uses a recipe's index for its font, its baked flag and, one
// higher, its file hash.
std::vector<FontRecipe> fontRecipes(std::string const& din, std::string const& comic) {
    FontRecipe dinRecipe{.constName = "font_din50",
                         .fontPath = din,
                         .file = dinFontFile,
                         .padding = 4,
                         .lineHeight = 50.000004f,
                         .overrides = {{'A', -4, 16.000004f, 16.666668f},
                                       {'a', -3, 24.000004f, 15.875111f},
                                       {' ', -4, 46.000004f, 7.739666f}}};
    FontRecipe comicRecipe{
        .constName = "font_comic50",
        .fontPath = comic,
        .file = comicFontFile,
        .padding = 3,
        .lineHeight = 50.0f,
        .overrides = {{'A', -2, -2, 38.781322f}, {'a', -2, 0, 35.364464f}, {' ', -4, 46, 22.722095f}}};
    return {dinRecipe, comicRecipe};
}

// Here argv starts after the mode word, so argv[0] is the slice list and argv[4] the generated
// directory. The result is the process exit code.
int generate(char** argv) {
    std::vector<std::string> names;
    if (!readSliceList(argv[0], names))
        return 1;
    std::vector<Frame> frames = buildCatalogue(names);
    if (frames.size() != names.size())
        return 1;
    // Both vectors have their final size before the font thread starts, and nothing else touches
    // them until it is joined.
    std::vector<BakedFont> fonts(2);
    std::vector<FontRecipe> recipes = fontRecipes(argv[1], argv[2]);
    std::vector<bool> baked(2);
    std::thread fontThread([&] {
        for (size_t i = 0; i < recipes.size(); ++i)
            baked[i] = bakeFont(recipes[i], fonts[i]);
    });
    std::vector<Picture> pictures = renderAll(frames);
    Atlas atlas;
    // A packing failure is only noted here, since returning before the join would destroy a
    // joinable thread and terminate the program.
    bool packed = buildAtlas(frames, pictures, atlasFile.size, atlasFile.layers, atlas);
    fontThread.join();
    if (!packed || !baked[0] || !baked[1])
        return 1;
    std::string data = argv[3], generated = argv[4];
    // Slot 0 belongs to the atlas, slots 1 and 2 to the fonts. Each writer fills its own slot,
    // read only after the joins.
    bool written[3];
    uint64_t hashes[3] = {};
    std::vector<std::thread> writers;
    writers.emplace_back(
        [&] { written[0] = writeLz4File(data + "/" + atlasFile.name, atlasPixels(atlas), hashes[0]); });
    // The index is captured by value because the loop moves on while the thread runs.
    for (size_t i = 0; i < 2; ++i)
        writers.emplace_back([&, i] {
            written[i + 1] =
                writeLz4File(data + "/" + fonts[i].recipe.file.name, atlasPixels(fonts[i].atlas), hashes[i + 1]);
        });
    bool const manifest = writeManifest(generated + "/assets_manifest.txt", atlas, fonts);
    // The tables carry the files' hashes, so they wait for the files.
    for (std::thread& w : writers)
        w.join();
    // A failed write ends the run before the tables, so none are generated with that file's hash.
    if (!written[0] || !written[1] || !written[2])
        return 1;
    bool const tables = writeTables(generated, atlas, hashes[0], fonts, {hashes[1], hashes[2]});
    return manifest && tables ? 0 : 1;
}

} // namespace

// argc counts the program name and the mode too, so five arguments make 7. Anything unmatched
// prints the usage and exits with 2, apart from 1 for a failed run.
int main(int argc, char** argv) {
    if (argc == 7 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv + 2);
    if (argc == 5 && std::strcmp(argv[1], "check") == 0)
        return checkAssets(argv[2], argv[3], argv[4]) ? 0 : 1;
    if (argc == 7 && std::strcmp(argv[1], "slices") == 0)
        return writeSliceSheet(argv[2], argv[3], argv[4], std::atoi(argv[5]), argv[6]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "sheets") == 0)
        return writeContactSheets(argv[2], argv[3]) ? 0 : 1;
    std::fprintf(stderr, "usage: assetgen generate SLICE_LIST DIN_FONT COMIC_FONT DATA_DIR GENERATED_DIR\n"
                         "       assetgen check SLICE_LIST DATA_DIR MANIFEST\n"
                         "       assetgen sheets DATA_DIR OUT_DIR\n"
                         "       assetgen slices DATA_DIR MANIFEST NAME_FILTER SCALE OUT_PNG\n");
    return 2;
}
