#pragma once

#include "Common/audio/AudioMixer.h"
#include "Common/audio/SoundBank.h"

#include <vector>

// A few made-up sounds for rendering the mixer offline.
struct TestBank {
    enum : uint32_t { Constant, Ramp, Stereo, StereoRamp, Count };

    std::vector<int16_t> constant = std::vector<int16_t>(1000, 1000); // mono, 1000 frames of 1000
    std::vector<int16_t> ramp;                                        // mono, 0, 1, ... 99
    std::vector<int16_t> stereo;                                      // 500 frames of (1000, 2000)
    std::vector<int16_t> stereoRamp;                                  // (100, 200), (101, 201), ... 100 frames
    SoundBankEntry entries[Count];
    uint32_t ids[Count] = {1, 2, 3, 4};
    SoundBank bank{0, 0, 0, entries, ids, Count};

    TestBank() {
        for (int i = 0; i < 100; ++i)
            ramp.push_back(int16_t(i));
        for (int i = 0; i < 500; ++i) {
            stereo.push_back(1000);
            stereo.push_back(2000);
        }
        for (int i = 0; i < 100; ++i) {
            stereoRamp.push_back(int16_t(100 + i));
            stereoRamp.push_back(int16_t(200 + i));
        }
        entries[Constant] = {1, constant.size(), 0, constant.data()};
        entries[Ramp] = {1, ramp.size(), 0, ramp.data()};
        entries[Stereo] = {2, stereo.size(), 0, stereo.data()};
        entries[StereoRamp] = {2, stereoRamp.size(), 0, stereoRamp.data()};
    }
};

// The level a unit sample of the game submix reaches the device at: −6 dB at
// the game submix and −6 dB at the root.
inline float gameToDevice(float sample) {
    float g = GainToLinear(-6.0f);
    return sample * g * g / 32768.0f;
}
