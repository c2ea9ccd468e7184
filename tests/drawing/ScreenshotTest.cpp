#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Plays the busiest level with the overlays on and saves the given frame.
Picture shoot(int frame) {
    fs::path dir = fs::temp_directory_path() / ("brakmoor-drawing-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / ("frame" + std::to_string(frame) + ".png");
    fs::remove(file);
    ProgramRun run({"--overlays", "--level", "grass-cars-that-go-boom"},
                   {"BRAKMOOR_SCREENSHOT=" + file.string(), "BRAKMOOR_SCREENSHOT_FRAME=" + std::to_string(frame)});
    EXPECT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels)
        return picture;
    picture.pixels.assign(pixels, pixels + size_t(picture.width) * size_t(picture.height) * 4);
    stbi_image_free(pixels);
    return picture;
}

}

TEST(Screenshot, TheBusiestLevelChangesAsTheWorldSteps) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    Picture early = shoot(5);
    Picture late = shoot(60);
    ASSERT_FALSE(early.pixels.empty());
    ASSERT_EQ(early.pixels.size(), late.pixels.size());
    size_t changed = 0;
    for (size_t i = 0; i < early.pixels.size(); i += 4)
        if (early.pixels[i] != late.pixels[i] || early.pixels[i + 1] != late.pixels[i + 1] ||
            early.pixels[i + 2] != late.pixels[i + 2])
            changed += 1;
    // More than a few stray pixels: soldiers, weather and effects have moved.
    EXPECT_GT(changed, size_t(early.width) * size_t(early.height) / 1000);
}
