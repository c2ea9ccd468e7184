#include "tests/capture/MovieProbe.h"
#include "tests/capture/RunConditions.h"
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool haveDisplay() { return std::getenv("DISPLAY") && *std::getenv("DISPLAY"); }

class CaptureRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveDisplay())
            GTEST_SKIP() << "no display";
        folder = fs::temp_directory_path() / ("brakmoor-capture-run-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Plays the tutorial with --capture NAME from the test's folder, until
    // the frame at which the screenshot switch ends the game.
    struct Played {
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    Played play(std::string const& name) {
        ProgramRun run({"--capture", name, "--level", "grass-tutorial"},
                       {"BRAKMOOR_SCREENSHOT=" + (folder / "last.png").string(), "BRAKMOOR_SCREENSHOT_FRAME=90"},
                       folder.string());
        Played p;
        p.status = run.wait(RunLimit);
        p.out = run.standardOutput();
        p.err = run.standardError();
        return p;
    }

    fs::path folder;
};

} // namespace

TEST_F(CaptureRun, PlayedTutorialBecomesNumberedMoviesOfWhatWasCaptured) {
    for (char const* file : {"clip0001.mp4", "clip0002.mp4"}) {
        Played p = play("clip.mp4");
        ASSERT_EQ(p.status, 0) << p.err;
        fs::path const movie = folder / file;
        std::smatch m;
        std::string const expected = "Capturing 1024x768 to " + movie.string() + "\n";
        EXPECT_NE(p.out.find(expected), std::string::npos) << p.out;
        ASSERT_TRUE(std::regex_search(p.out, m, std::regex("Captured (\\d+) frames to (.*)\n"))) << p.out << p.err;
        EXPECT_EQ(m[2], movie.string());
        uint64_t const frames = std::stoull(m[1]);
        EXPECT_GT(frames, 0u);

        MovieProbe probe = probeMovie(movie);
        ASSERT_TRUE(probe.opened) << movie;
        EXPECT_EQ(probe.videoCodec, "h264");
        EXPECT_EQ(probe.videoProfile, "High");
        EXPECT_EQ(probe.videoDelay, 0);
        EXPECT_TRUE(probe.everyPtsIsDts);
        EXPECT_EQ(probe.videoPackets, frames);
        EXPECT_EQ(probe.audioCodec, "aac");
        EXPECT_EQ(probe.channels, 2);
        EXPECT_EQ(probe.sampleRate, 44100);
        EXPECT_GT(probe.audioPackets, 0u);
    }
}

TEST_F(CaptureRun, FolderThatCannotHoldTheMovieIsReportedAndTheGamePlaysOn) {
    std::ofstream(folder / "plain-file") << "x";
    Played p = play("plain-file/clip.mp4");
    EXPECT_EQ(p.status, 0) << p.err;
    fs::path const movie = folder / "plain-file" / "clip0001.mp4";
    EXPECT_NE(p.err.find("Could not write '" + movie.string() + "': Not a directory\n"), std::string::npos) << p.err;
    EXPECT_EQ(p.out.find("Captur"), std::string::npos) << p.out;
    // The game still played up to the frame that ended it.
    EXPECT_TRUE(fs::exists(folder / "last.png"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Closing the terminal the game was started from ends it as SIGTERM does:
// the movie is completed, though nothing it prints is seen any more.
TEST_F(CaptureRun, ClosingItsTerminalCompletesTheMovie) {
    // The movie stays at its header until the writer's first buffer of frames goes out.
    auto const framesWritten = [&] {
        std::error_code error;
        uintmax_t const bytes = fs::file_size(folder / "clip0001.mp4", error);
        return !error && bytes > 1024;
    };
    ConditionRun run = runAndCloseTerminal({"--capture", "clip.mp4", "--level", "grass-tutorial"},
                                           {"BRAKMOOR_TRACE_STEPS=1"}, folder, "step: audio output", framesWritten);
    // The last step of start-up: the frames come after it.
    ASSERT_NE(run.out.find("step: audio output"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
    MovieProbe probe = probeMovie(folder / "clip0001.mp4");
    ASSERT_TRUE(probe.opened);
    EXPECT_GT(probe.videoPackets, 0u);
    EXPECT_GT(probe.audioPackets, 0u);
}

// A disk that fills up while the movie is written is told of once, when it
// happens; the movie is removed and the game plays on to the frame that
// ends it, with no word of dropped frames.
TEST_F(CaptureRun, FullDiskIsReportedOnceWhenItHappensAndLeavesNoMovie) {
    std::optional<ConditionRun> run =
        runWithSmallDisk({"--capture", "small/clip.mp4", "--level", "grass-tutorial"},
                         {"BRAKMOOR_SCREENSHOT=" + (folder / "last.png").string(), "BRAKMOOR_SCREENSHOT_FRAME=240"},
                         folder, "small", 512 * 1024);
    if (!run)
        GTEST_SKIP() << "no small filesystem can be made here";
    EXPECT_EQ(run->status, 0) << run->err;
    std::string const movie = (folder / "small" / "clip0001.mp4").string();
    EXPECT_EQ(run->err, "Capture of '" + movie + "' failed: No space left on device\n");
    EXPECT_EQ(run->out, "Capturing 1024x768 to " + movie + "\n");
    EXPECT_FALSE(run->leftFiles);
    EXPECT_TRUE(fs::exists(folder / "last.png"));
}

// A damaged sound bank is found once the capture has started: the movie is
// completed as at a quit before the game ends with the data-file message.
TEST_F(CaptureRun, FatalDataErrorCompletesTheMovieBeforeTheGameEnds) {
    fs::path const built = std::getenv("BRAKMOOR_DATA_DIR");
    for (char const* name : {"textures.lz4", "font_din.lz4", "font_comic.lz4", "audio_stereo.ogg"})
        fs::create_symlink(built / name, folder / name);
    std::ofstream(folder / "audio_mono.ogg", std::ios::binary) << "not a sound bank";
    ProgramRun run({"--here", "--capture", "clip.mp4", "--level", "grass-tutorial"}, {}, folder.string());
    EXPECT_EQ(run.wait(RunLimit), 1) << run.standardError();
    EXPECT_NE(run.standardError().find("audio_mono.ogg"), std::string::npos) << run.standardError();
    fs::path const movie = folder / "clip0001.mp4";
    EXPECT_NE(run.standardOutput().find("Captured 0 frames to " + movie.string() + "\n"), std::string::npos)
        << run.standardOutput();
    EXPECT_TRUE(probeMovie(movie).opened);
}
