/*
 * Checks that captureFileName puts a four-digit number between a name's stem and its extension and
 * takes the lowest number no existing file holds. Each test starts from a scratch folder with a
 * movies folder inside, and two of them fill it with empty files before asking for a name.
 */
#include "Common/CaptureFileName.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CaptureFileName : public ::testing::Test {
protected:
    void SetUp() override {
        launch = fs::temp_directory_path() / ("brakmoor-names-" + std::to_string(getpid()));
        fs::remove_all(launch);
        fs::create_directories(launch / "movies");
    }
    void TearDown() override { fs::remove_all(launch); }

    // Opening the stream is what creates the empty file; its parent folder has to exist already,
    // as a stream makes none.
    void touch(fs::path const& file) { std::ofstream(launch / file) << ""; }

    fs::path launch;
};

} // namespace

TEST_F(CaptureFileName, TakesTheFirstUnusedNumberBesideTheGivenName) {
    struct Case {
        char const* name;
        std::vector<char const*> existing;
        char const* expected;
    } const cases[] = {
        {"clip.mp4", {}, "clip0001.mp4"},
        {"movies/clip.mov", {"movies/clip0001.mov", "movies/clip0002.mov"}, "movies/clip0003.mov"},
        {"clip.mp4", {"clip0001.mp4", "clip0003.mp4"}, "clip0002.mp4"},
        // Other extensions and stems do not take a number.
        {"clip.mp4", {"clip0001.mov", "clap0001.mp4", "clip0001.mp4.part"}, "clip0001.mp4"},
        {"clip", {"clip0001"}, "clip0002"},
        {"take.two.mp4", {}, "take.two0001.mp4"},
    };
    for (Case const& c : cases) {
        // Files left from one case would shift the number expected in the next, so each starts
        // from an empty folder.
        fs::remove_all(launch);
        fs::create_directories(launch / "movies");
        for (char const* e : c.existing)
            touch(e);
        std::optional<fs::path> name = captureFileName(launch, c.name);
        ASSERT_TRUE(name) << c.name;
        EXPECT_EQ(*name, launch / c.expected) << c.name;
    }
}

TEST_F(CaptureFileName, AbsoluteNameIgnoresTheLaunchFolder) {
    std::optional<fs::path> name = captureFileName("/nowhere", (launch / "clip.mp4").string());
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, launch / "clip0001.mp4");
}

TEST_F(CaptureFileName, NothingWhenEveryNumberIsTaken) {
    for (int n = 1; n <= 9999; ++n)
        touch(fmt::format("movies/clip{:04}.mp4", n));
    EXPECT_FALSE(captureFileName(launch, "movies/clip.mp4"));
    // Freeing only the highest number shows that 9999 is itself in range and that the search runs
    // on to it.
    fs::remove(launch / "movies/clip9999.mp4");
    EXPECT_EQ(captureFileName(launch, "movies/clip.mp4"), launch / "movies/clip9999.mp4");
}
