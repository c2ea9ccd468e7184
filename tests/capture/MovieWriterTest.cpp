#include "Common/platform/MovieWriter.h"
#include "Common/platform/SampleRate.h"
#include "tests/capture/MovieProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Width = 128;
constexpr uint32_t Height = 96;
constexpr uint32_t Rate = SampleRate;

class MovieWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = fs::temp_directory_path() / ("brakmoor-writer-" + std::to_string(getpid()) + ".mp4");
        MovieWriter::Settings settings;
        settings.path = path;
        settings.width = Width;
        settings.height = Height;
        settings.sampleRate = Rate;
        std::string error;
        ASSERT_EQ(writer.open(settings, error), MovieWriter::Opened::Writing) << error;
        writer.startAudioAt(0);
    }
    void TearDown() override { fs::remove(path); }

    // Five seconds at 60 pictures a second, each picture's bytes and each
    // sample of the sound (±1) made by the given functions, then the finished
    // movie's figures.
    MovieProbe write(std::function<uint8_t()> const& byte, std::function<float()> const& sample) {
        std::vector<float> second(2 * Rate);
        for (int k = 0; k < 300; ++k) {
            int32_t picture;
            while ((picture = writer.takePicture()) < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::generate_n(writer.pixels(picture), size_t(Width) * Height * 4, byte);
            EXPECT_TRUE(writer.appendPicture(picture, k * 1000000LL / 60));
            if (k % 60 == 0) {
                while (!writer.readyForAudio())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::generate(second.begin(), second.end(), sample);
                EXPECT_TRUE(writer.appendAudio(second.data(), Rate, k / 60 * int64_t(Rate), Rate));
            }
        }
        std::string error;
        EXPECT_EQ(writer.finish(std::chrono::seconds(30), error), MovieWriter::Finished::Completed) << error;
        return probeMovie(path);
    }

    fs::path path;
    MovieWriter writer;
};

} // namespace

// Pictures and sound that no encoder can squeeze spend the whole budget: eight
// bits a pixel a second for the pictures, 192 kbit/s for the sound.
TEST_F(MovieWriterTest, NoiseIsWrittenAtTheSetBitRatesAndSixtyPicturesASecond) {
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> level(-1.0f, 1.0f);
    MovieProbe const probe = write([&] { return uint8_t(noise()); }, [&] { return level(noise); });
    ASSERT_TRUE(probe.opened);
    EXPECT_NEAR(double(probe.videoBitRate), Width * Height * 8.0, Width * Height * 8.0 * 0.15);
    EXPECT_NEAR(double(probe.audioBitRate), 192000.0, 192000.0 * 0.05);
    EXPECT_NEAR(probe.frameRate, 60.0, 0.01);
}

// A picture that never changes calls for no key frame but those the writer
// promises: one at least every 120 pictures.
TEST_F(MovieWriterTest, StillPictureHasAKeyFrameEvery120Pictures) {
    MovieProbe const probe = write([] { return uint8_t(90); }, [] { return 0.0f; });
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoPackets, 300u);
    EXPECT_EQ(probe.longestKeyGap, 120u);
}
