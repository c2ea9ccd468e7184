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

// The game sounds from its first frames on, and they follow the opening of
// the device at once: output that runs on this long in silence says that no
// sound is coming. In the device's own frames, which a loaded machine slows
// down with the game.
constexpr double SilenceBeforeAnySound = 10.0;

// What the device received through SDL's disk driver, as interleaved stereo
// floats: the frames of silence before the first sound, and all from there on.
struct Heard {
    size_t silentFrames = 0;
    std::vector<float> samples;
};

Heard heardSamples(std::filesystem::path const& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Heard heard;
    heard.samples.resize(bytes.size() / (2 * sizeof(float)) * 2);
    if (!heard.samples.empty())
        std::memcpy(heard.samples.data(), bytes.data(), heard.samples.size() * sizeof(float));
    size_t first = 0;
    while (first < heard.samples.size() && std::fabs(heard.samples[first]) < 1e-5f)
        ++first;
    heard.silentFrames = first / 2;
    heard.samples.erase(heard.samples.begin(), heard.samples.begin() + ptrdiff_t(first / 2 * 2));
    return heard;
}

// The game as shipped, its output captured by SDL's disk driver, listened to
// for `seconds` from its first sound (start-up takes longer in sanitizer
// builds, so the wait is generous).
std::vector<float> listen(std::vector<std::string> const& args, std::string const& name, double seconds) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brakmoor-" + name + "-" + std::to_string(::getpid()) + ".raw");
    ProgramRun run(args, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file.string()});
    EXPECT_TRUE(run.started());
    Heard heard;
    for (auto until = std::chrono::steady_clock::now() + RunLimit;
         heard.samples.size() < size_t(seconds * rate) * 2 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(250ms);
        if (!run.running()) {
            ADD_FAILURE() << run.standardError();
            break;
        }
        heard = heardSamples(file);
        if (heard.samples.empty() && heard.silentFrames > size_t(SilenceBeforeAnySound * rate)) {
            ADD_FAILURE() << "the device played " << heard.silentFrames / rate << " s of silence and no sound";
            break;
        }
    }
    run.stop(SIGTERM);
    run.wait(10s);
    std::filesystem::remove(file);
    std::vector<float>& samples = heard.samples;
    EXPECT_GE(samples.size(), size_t(seconds * rate) * 2) << "not enough was heard";
    samples.resize(std::min(samples.size(), size_t(seconds * rate) * 2));
    return samples;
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
