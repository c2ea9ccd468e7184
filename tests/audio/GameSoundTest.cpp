#include "Common/platform/SampleRate.h"
#include "tests/shell/ProgramRun.h"
#include "tools/soundgen/Loudness.h"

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

constexpr size_t rate = SampleRate;

// What the device received through SDL's disk driver, from the first frame
// that is not silence on: interleaved stereo floats.
std::vector<float> heardSamples(std::filesystem::path const& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / (2 * sizeof(float)) * 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) < 1e-5f)
        ++first;
    samples.erase(samples.begin(), samples.begin() + ptrdiff_t(first / 2 * 2));
    return samples;
}

// The game as shipped, its output captured by SDL's disk driver, listened to
// for `seconds` from its first sound (start-up takes longer in sanitizer
// builds, so the wait is generous).
std::vector<float> listen(std::vector<std::string> const& args, std::string const& name, double seconds) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brakmoor-" + name + "-" + std::to_string(::getpid()) + ".raw");
    ProgramRun run(args, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file.string()});
    EXPECT_TRUE(run.started());
    std::vector<float> heard;
    for (auto until = std::chrono::steady_clock::now() + RunLimit;
         heard.size() < size_t(seconds * rate) * 2 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(250ms);
        if (!run.running()) {
            ADD_FAILURE() << run.standardError();
            break;
        }
        heard = heardSamples(file);
    }
    run.stop(SIGTERM);
    run.wait(10s);
    std::filesystem::remove(file);
    EXPECT_GE(heard.size(), size_t(seconds * rate) * 2) << "not enough was heard";
    heard.resize(std::min(heard.size(), size_t(seconds * rate) * 2));
    return heard;
}

} // namespace

// At its start the first level is heard by its grass ambience, placed far
// off in a corner of the map, and by the creatures around the squad.
TEST(GameSound, APlayedLevelIsHeardOverItsAmbience) {
    std::vector<float> heard = listen({"--level", "grass-2-01"}, "level", 8);
    EXPECT_GT(MeasureLoudness(heard, 2).integrated, -51.0f);
    EXPECT_LE(TruePeak(heard, 2), -1.0f);
}

// Started bare, the game plays its theme at the loudness the mix is built around.
TEST(GameSound, TheMenuMusicPlaysAtTheMixLevel) {
    std::vector<float> heard = listen({}, "menu", 8);
    float loudness = MeasureLoudness(heard, 2).integrated;
    EXPECT_GT(loudness, -28.0f);
    EXPECT_LT(loudness, -24.0f);
    EXPECT_LE(TruePeak(heard, 2), -1.0f);
}
