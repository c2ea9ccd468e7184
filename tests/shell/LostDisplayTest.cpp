#include "tests/capture/MovieProbe.h"
#include "tests/shell/OwnServer.h"
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The X server that shows the game ends under it while it plays: the game
// must say so once and stop as it stops at a quit, the sound device and the
// movie first, with status 1.
class LostDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brakmoor-lost-display-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    struct Ended {
        std::optional<int> status;
        std::string out;
        std::string err;
        std::string display;
    };

    // Plays grass-2-05 on a server of the test's own and ends the server once
    // start-up is done (its last step opens the sound device) and `ready` holds.
    Ended playAndEndTheServer(std::vector<std::string> args, std::function<bool()> const& ready) {
        Ended e;
        OwnServer server;
        server.start();
        e.display = server.display();
        auto const deadline = std::chrono::steady_clock::now() + RunLimit;
        if (!server.waitUntilListening(deadline)) {
            ADD_FAILURE() << "the test's X server did not start";
            return e;
        }
        args.insert(args.end(), {"--level", "grass-2-05"});
        ProgramRun run(
            args, {"DISPLAY=" + server.display(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "BRAKMOOR_TRACE_STEPS=1"},
            folder.string());
        run.endsFromOutside();
        bool const started = run.waitForError("step: audio output\n", RunLimit);
        while (started && !ready() && run.running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
        e.status = run.wait(RunLimit);
        e.out = run.standardOutput();
        e.err = run.standardError();
        EXPECT_TRUE(started) << e.err;
        return e;
    }

    static std::vector<std::string> lines(std::string const& text, bool steps) {
        std::vector<std::string> found;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if ((line.rfind("step: ", 0) == 0) == steps)
                found.push_back(steps ? line.substr(6) : line);
        return found;
    }

    // What ran from the closing of the sound device on: the whole shutdown.
    static void expectFullShutdown(Ended const& e, bool capture) {
        std::vector<std::string> const steps = lines(e.err, true);
        auto const closing = std::find(steps.rbegin(), steps.rend(), "audio output");
        ASSERT_NE(closing, steps.rend()) << e.err;
        std::vector<std::string> expected = {"audio output", "sound bank", "renderers and fonts", "graphics"};
        if (capture)
            expected.insert(expected.begin() + 1, "movie capture");
        EXPECT_EQ(std::vector<std::string>(closing.base() - 1, steps.end()), expected) << e.err;
        // Opened once, closed once.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "audio output"), 2) << e.err;
    }

    fs::path folder;
};

}

TEST_F(LostDisplay, EndsWithStatusOneAndItsOwnLineAfterTheWholeShutdown) {
    Ended const e = playAndEndTheServer({}, [] { return true; });
    EXPECT_EQ(e.status, 1) << e.err;
    // Nothing else: neither the X library's own words nor a sanitizer's report.
    EXPECT_EQ(lines(e.err, false), std::vector<std::string>{"Lost the display " + e.display + "; the game ends."})
        << e.err;
    expectFullShutdown(e, false);
}

TEST_F(LostDisplay, CompletesTheMovieBeingRecorded) {
    fs::path const movie = folder / "clip0001.mp4";
    // The movie stays at its header until the writer's first buffer of frames goes out.
    auto const framesWritten = [&] {
        std::error_code error;
        uintmax_t const bytes = fs::file_size(movie, error);
        return !error && bytes > 1024;
    };
    Ended const e = playAndEndTheServer({"--capture", "clip.mp4"}, framesWritten);
    EXPECT_EQ(e.status, 1) << e.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(e.out, m, std::regex("Captured (\\d+) frames to (.*)\n"))) << e.out << e.err;
    EXPECT_EQ(m[2], movie.string());
    uint64_t const frames = std::stoull(m[1]);
    EXPECT_GT(frames, 0u);
    MovieProbe const probe = probeMovie(movie);
    ASSERT_TRUE(probe.opened) << e.err;
    EXPECT_EQ(probe.videoPackets, frames);
    EXPECT_GT(probe.audioPackets, 0u);
    // A loaded machine may also lose some of the sound track, and says so.
    for (std::string const& line : lines(e.err, false))
        EXPECT_TRUE(line == "Lost the display " + e.display + "; the game ends." ||
                    std::regex_match(line, std::regex("Capture dropped \\d+ audio frames\\.")))
            << line;
    expectFullShutdown(e, true);
}
