#include "Common/audio/AudioMixer.h"
#include "Common/audio/AudioTap.h"
#include "Common/audio/SoundBankEntry.h"
#include "Common/platform/AudioBackend.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/data/VariantTable.h"
#include "game/sound/Music.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/Sounds.h"
#include "game/vehicles/Vehicle.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Only against a hang: a loaded machine starves the output's thread, and a
// healthy run takes well under a second.
constexpr auto HangLimit = std::chrono::seconds(600);

// What the device received through SDL's disk driver, as the floats it was given.
std::vector<float> recordedSamples(fs::path const& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float peak(std::vector<float> const& samples) {
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    return most;
}

fs::path diskFile(char const* name) {
    fs::path file =
        fs::temp_directory_path() / (std::string("brakmoor-") + name + "-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    return file;
}

// Waits until the device has written at least `count` floats, however slowly
// a loaded machine runs its thread.
void waitForSamples(fs::path const& file, uintmax_t count) {
    for (auto const end = std::chrono::steady_clock::now() + HangLimit; std::chrono::steady_clock::now() < end;) {
        std::error_code error;
        uintmax_t const bytes = fs::file_size(file, error);
        if (!error && bytes >= count * sizeof(float))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(AudioOutput, WithoutAMixerTheDevicePlaysSilence) {
    fs::path file = diskFile("silence");
    AudioBackend output;
    output.open();
    // About 150 ms of stereo at 44.1 kHz.
    waitForSamples(file, 13230);
    output.close();
    std::vector<float> samples = recordedSamples(file);
    fs::remove(file);
    ASSERT_GE(samples.size(), 2048u);
    EXPECT_EQ(peak(samples), 0.0f);
}

TEST(AudioOutput, AShotAndTheMenuMusicReachTheDevice) {
    fs::path data = std::getenv("BRAKMOOR_DATA_DIR");
    soundBank.open({data / "audio_mono", data / "audio_stereo"});
    AudioMixer mixer;
    mixer.wire(&soundBank, false);
    ConnectSounds(&mixer);
    Music music;
    music.submix = &mixer.music;

    fs::path file = diskFile("shot");
    AudioBackend output;
    output.connect(&mixer);
    output.open();
    SetSoundListener({0, 0});
    PlaySound(Sounds::MachineGun(), {30, 0}, 1.0f);
    music.play({Assets::Sound::music_theme, 0.5f, true});
    music.update();
    // About 300 ms of stereo at 44.1 kHz.
    waitForSamples(file, 26460);
    output.connect(nullptr);
    output.close();
    ConnectSounds(nullptr);
    soundBank.close();

    std::vector<float> samples = recordedSamples(file);
    fs::remove(file);
    ASSERT_GE(samples.size(), 4096u);
    EXPECT_GT(peak(samples), 0.05f);
    EXPECT_LE(peak(samples), 32600.0f / 32768.0f);
}

TEST(AudioOutput, NoDeviceMeansNoSoundAndTheGameGoesOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fs::path data = std::getenv("BRAKMOOR_DATA_DIR");
    soundBank.open({data / "audio_mono", data / "audio_stereo"});
    // Counts what the mixer has mixed.
    AudioTap tap;
    tap.init(1);
    AudioMixer mixer;
    mixer.wire(&soundBank, false);
    mixer.tap.store(&tap);
    ConnectSounds(&mixer);
    AudioBackend output;
    output.connect(&mixer);
    EXPECT_TRUE(output.open());

    // The world waits on sounds in real time here, as the game does. Once the
    // mixer has gone twice the longest of the sounds past the wait's start,
    // and the world three seconds of steps past that (a fresh world's first
    // passenger waits for its clock to pass the two seconds between exits),
    // the sound is not ending.
    auto const mixedFrames = [&] { return tap.written.load() + tap.dropped.load(); };
    auto const longest = [](SoundSet set) {
        uint64_t frames = 0;
        for (size_t i = 0; i < set.count; ++i) {
            SoundBankEntry const& entry = soundBank.buffers[soundBank.lookup(set.ids[i])];
            frames = std::max(frames, entry.sampleCount / std::max<uint64_t>(entry.channels, 1));
        }
        return frames;
    };
    auto stepUntil = [&](VehicleWorld& w, SoundSet sound, auto done) {
        uint64_t const over = mixedFrames() + 2 * longest(sound) + 2 * 1024;
        int stepsPast = 0;
        auto const end = std::chrono::steady_clock::now() + HangLimit;
        while (!done() && stepsPast < 180 && std::chrono::steady_clock::now() < end) {
            w.step();
            if (mixedFrames() > over)
                ++stepsPast;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return done();
    };
    {
        VehicleWorld w;
        SetSoundListener({0, 0});
        SoundHandle shot = StartSound(Sounds::MachineGun(), false, {30, 0}, 1.0f);
        EXPECT_TRUE(shot.playing());
        EXPECT_TRUE(stepUntil(w, Sounds::MachineGun(), [&] { return !shot.playing(); })) << "the sound never ended";

        Vehicle& car = w.add<Vehicle>(Class::Car, 1, {1000, 1000}, Variants::WhiteCar,
                                      {{LevelData::PropertyKey::FlatBattery, "true"}});
        Recruit& r = w.addRecruit({1000, 1040});
        w.control(r);
        r.requestBoarding();
        w.step();
        ASSERT_EQ(car.getPassengers().size(), 1u);
        EXPECT_EQ(car.getState(), VehicleState::LowBattery);
        EXPECT_TRUE(stepUntil(w, Sounds::CarLowBattery(), [&] { return car.getPassengers().empty(); }))
            << "the battery sound kept them in";
        w.game.clear();
    }
    output.connect(nullptr);
    output.close();
    ConnectSounds(nullptr);
    soundBank.close();
}
