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

fs::path pictureFolder() {
    fs::path dir = fs::temp_directory_path() / ("brakmoor-drawing-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

Picture load(fs::path const& file) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels)
        return picture;
    picture.pixels.assign(pixels, pixels + size_t(picture.width) * size_t(picture.height) * 4);
    stbi_image_free(pixels);
    return picture;
}

// Plays the busiest level with the overlays on and saves the given frame.
Picture shoot(int frame) {
    fs::path file = pictureFolder() / ("frame" + std::to_string(frame) + ".png");
    fs::remove(file);
    ProgramRun run({"--overlays", "--level", "grass-cars-that-go-boom"},
                   {"BRAKMOOR_SCREENSHOT=" + file.string(), "BRAKMOOR_SCREENSHOT_FRAME=" + std::to_string(frame)});
    EXPECT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    return load(file);
}

// Frame 60 of a level of thirty muttering brains on the steady clock, its
// sound going to SDL's disk driver, which waits `bufferWait` milliseconds
// after each buffer: a device far faster or far slower than the sound.
std::string shootSteady(int bufferWait) {
    fs::path const dir = pictureFolder();
    fs::path const file = dir / ("steady" + std::to_string(bufferWait) + ".png");
    fs::remove(file);
    ProgramRun run({"--level", "grass-2-17"}, {"BRAKMOOR_SCREENSHOT=" + file.string(), "BRAKMOOR_SCREENSHOT_FRAME=60",
                                               "BRAKMOOR_SCREENSHOT_STEADY=1", "SDL_AUDIODRIVER=disk",
                                               "SDL_DISKAUDIOFILE=" + (dir / "steady.raw").string(),
                                               "SDL_DISKAUDIODELAY=" + std::to_string(bufferWait)});
    EXPECT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
    return fileContents(file.string());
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

// A brain mutters again only once its last mutter has ended, drawing a random
// number each time, so the world follows how far the sound got.
TEST(Screenshot, ASteadyRunTakesTheSamePictureWhateverThePaceOfTheSoundDevice) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    std::string const fast = shootSteady(1);
    std::string const slow = shootSteady(1000);
    ASSERT_FALSE(fast.empty());
    EXPECT_TRUE(fast == slow) << "frame 60 differs between a fast and a slow sound device";
}
