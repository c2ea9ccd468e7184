#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

float peakOf(std::filesystem::path const& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    float most = 0;
    for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float s;
        std::memcpy(&s, bytes.data() + i, sizeof s);
        most = std::max(most, std::fabs(s));
    }
    return most;
}

} // namespace

// The game as shipped, its output captured by SDL's disk driver: the first
// level's grass ambience plays from its first step.
TEST(GameSound, APlayedLevelIsNotSilent) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brakmoor-game-" + std::to_string(::getpid()) + ".raw");
    ProgramRun run({"--level", "grass-2-01"}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file.string()});
    ASSERT_TRUE(run.started());
    // Start-up takes longer in sanitizer builds: listen until something is heard.
    float peak = 0;
    for (auto until = std::chrono::steady_clock::now() + 90s;
         peak <= 1e-4f && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(250ms);
        ASSERT_TRUE(run.running()) << run.standardError();
        peak = peakOf(file);
    }
    kill(run.processId(), SIGTERM);
    run.wait(10s);
    peak = std::max(peak, peakOf(file));
    std::filesystem::remove(file);
    EXPECT_GT(peak, 1e-4f) << run.standardError();
    EXPECT_LE(peak, 32600.0f / 32768.0f);
}
