#include "Common/audio/AudioMixer.h"
#include "Common/platform/AudioBackend.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/Music.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/Sounds.h"

#include <gtest/gtest.h>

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

} // namespace

TEST(AudioOutput, WithoutAMixerTheDevicePlaysSilence) {
    fs::path file = diskFile("silence");
    AudioBackend output;
    output.open();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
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
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
    AudioMixer mixer;
    AudioBackend output;
    output.connect(&mixer);
    EXPECT_TRUE(output.open());
    output.connect(nullptr);
    output.close();
}
