#include "Common/VideoCapture.h"
#include "Common/platform/Gfx.h"
#include "Common/platform/SampleRate.h"
#include "bench/render/LevelScene.h"
#include "game/levels/LevelRegistry.h"
#include "game/shell/Globals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

// The busiest level drawn as the shell draws it, a step of the world a frame.
class PlayedLevel {
public:
    bool open() { return scene.open(Width, Height, findLevelFile("grass-cars-that-go-boom.xml")); }

    // A step of the world drawn into the back buffer, waited for.
    void draw() {
        game.updateStep();
        scene.drawBackBuffer();
        uint8_t pixel[4];
        gfx::readPixels(engine.backBuffer.attachments, 0, 0, 1, 1, pixel);
    }

    // The window's pass of the present step, after the capture's, and the swap.
    void present() {
        gfx::PassDesc window;
        window.width = Width;
        window.height = Height;
        window.label = "swapchain pass";
        gfx::beginPass(window);
        engine.backBuffer.render();
        gfx::endPass();
        scene.context.swap();
    }

    // What the present step adds for the movie: its pass and the hand-over;
    // returns the seconds the hand-over took.
    static double capture(VideoCapture& vc) {
        gfx::Attachments target = BeginVideoCaptureFrame(vc);
        if (!target.id)
            return 0;
        gfx::PassDesc pass;
        pass.attachments = target;
        pass.label = "video capture pass";
        gfx::beginPass(pass);
        engine.backBuffer.render();
        gfx::endPass();
        auto const start = std::chrono::steady_clock::now();
        EndVideoCaptureFrame(vc);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    LevelScene scene;
};

std::string moviePath() { return (std::filesystem::temp_directory_path() / "brakmoor-capture-bench.mp4").string(); }

}

// The main thread's cost of capturing one presented frame at 1024 x 768, with
// frames presented at 60 a second as the game's are; the counters say which
// share of them the encoder could not keep up with, and where the time goes.
static void CaptureAtSixtyFramesPerSecond(benchmark::State& state) {
    PlayedLevel level;
    if (!level.open()) {
        state.SkipWithError("no display");
        return;
    }
    VideoCapture vc;
    if (!StartVideoCapture(vc, moviePath(), Width, Height, SampleRate)) {
        state.SkipWithError("capture did not start");
        return;
    }
    auto tick = std::chrono::steady_clock::now();
    uint64_t frames = 0;
    double pump = 0;
    double handOver = 0;
    for (auto _ : state) {
        level.draw();
        auto const start = std::chrono::steady_clock::now();
        PumpVideoCaptureAudio(vc);
        auto const pumped = std::chrono::steady_clock::now();
        handOver += PlayedLevel::capture(vc);
        auto const end = std::chrono::steady_clock::now();
        level.present();
        pump += std::chrono::duration<double>(pumped - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++frames;
        tick += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(tick);
    }
    state.counters["dropped"] = double(vc.state->framesDropped) / double(frames);
    // At the frame's start, the whole pump: the copy back of the frame before
    // started, and the audio the tap gathered handed to the writer.
    state.counters["pump ms"] = pump * 1000 / double(frames);
    // After the pass: the copy of two frames ago handed to the writer.
    state.counters["hand-over ms"] = handOver * 1000 / double(frames);
    StopVideoCapture(vc);
    std::filesystem::remove(moviePath());
}
BENCHMARK(CaptureAtSixtyFramesPerSecond)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

// How many frames a second the writer encodes at 1024 x 768 when nothing else
// holds it up, over 32 successive pictures of the level: above 60, a game at
// 60 frames a second records every frame.
static void EncoderThroughput(benchmark::State& state) {
    PlayedLevel level;
    if (!level.open()) {
        state.SkipWithError("no display");
        return;
    }
    std::vector<std::vector<uint8_t>> pictures(32, std::vector<uint8_t>(size_t(Width) * Height * 4));
    for (std::vector<uint8_t>& p : pictures) {
        for (int step = 0; step < 4; ++step)
            level.draw();
        gfx::readPixels(engine.backBuffer.attachments, 0, 0, Width, Height, p.data());
    }
    MovieWriter writer;
    std::string error;
    MovieWriter::Settings settings;
    settings.path = moviePath();
    settings.width = Width;
    settings.height = Height;
    if (writer.open(settings, error) != MovieWriter::Opened::Writing) {
        state.SkipWithError(error.c_str());
        return;
    }
    int64_t frame = 0;
    for (auto _ : state) {
        int32_t picture;
        while ((picture = writer.takePicture()) < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::vector<uint8_t> const& source = pictures[size_t(frame) % pictures.size()];
        std::copy(source.begin(), source.end(), writer.pixels(picture));
        writer.appendPicture(picture, frame * 16667);
        ++frame;
    }
    writer.finish(std::chrono::seconds(30), error);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove(moviePath());
}
BENCHMARK(EncoderThroughput)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();
