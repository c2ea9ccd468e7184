/*
 * Times the mixer on generated noise, then the decoding of the real sound banks. The mixing
 * benchmark builds its voices before the timed loop and runs twice, unfiltered and lowpassed, so
 * that the difference is the filters' cost. The other works on the shared soundBank and needs its
 * two data files.
 */
#include "Common/audio/AudioMixer.h"
#include "Common/audio/SoundBank.h"
#include "game/data/SoundTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// 64 looping voices of two-second sounds at different speeds, pans and gains,
// the way a busy battle fills the game submix.
struct BusyMixer {
    std::vector<int16_t> mono, stereo;
    SoundBankEntry entries[2];
    uint32_t ids[2] = {1, 2};
    SoundBank bank{0, 0, 0, entries, ids, 2};
    AudioMixer mixer;

    explicit BusyMixer(bool filtered) {
        // A fixed seed gives the same noise every run. The shift by 17 leaves 15 bits, so mono
        // samples lie between 0 and 32767.
        uint32_t x = 1;
        for (int i = 0; i < 88200; ++i) {
            x = x * 1664525u + 1013904223u;
            mono.push_back(int16_t(x >> 17));
            stereo.push_back(int16_t(x >> 18));
            stereo.push_back(int16_t(x >> 19));
        }
        // Taken only after the loop, since growing a vector can move its samples.
        entries[0] = {1, mono.size(), 0, mono.data()};
        entries[1] = {2, stereo.size(), 0, stereo.data()};
        mixer.wire(&bank, false);
        for (int v = 0; v < 64; ++v) {
            SoundParameters p;
            p.gain = {-float(v % 20), -float(v % 20), 60};
            // Nine positions from -1 to 1 in quarters: v = 0 gives -1, v = 4 gives 0.
            p.pan = {float(v % 9) / 4 - 1, float(v % 9) / 4 - 1, 0};
            p.speed = {v % 3 ? 1.0f : 0.93f, 1.0f, 1.0f};
            if (filtered)
                p.lowpass = {4000, 4000, 10};
            mixer.game.playSound(v % 8 ? 0 : 1, p, {1, 0, 0});
        }
    }
};

void MixOneBufferOf64Voices(benchmark::State& state) {
    BusyMixer busy(state.range(0) != 0);
    // 1024 frames of two channels.
    std::vector<float> out(2048);
    for (auto _ : state) {
        busy.mixer.refill(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(state.range(0) ? "every voice lowpassed" : "unfiltered");
}
BENCHMARK(MixOneBufferOf64Voices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up's wait for both banks: mapped, decoded on two threads and checked.
void DecodeTheSoundBanks(benchmark::State& state) {
    char const* dir = std::getenv("BRAKMOOR_DATA_DIR");
    std::filesystem::path data = dir ? dir : BRAKMOOR_BENCH_DATA_DIR;
    for (auto _ : state) {
        // Closed again in each round, so the next open starts afresh; the close is timed too.
        soundBank.open({data / "audio_mono", data / "audio_stereo"});
        soundBank.close();
    }
}
BENCHMARK(DecodeTheSoundBanks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
