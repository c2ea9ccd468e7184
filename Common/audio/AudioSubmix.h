#pragma once

#include "Common/audio/AudioFilter.h"
#include "Common/audio/AudioShared.h"
#include "Common/audio/SoundFlags.h"
#include "Common/audio/SoundID.h"
#include "Common/audio/SoundParameters.h"
#include "Common/platform/SampleRate.h"

#include <cstdint>
#include <string>
#include <vector>

class SoundBank;

enum class SoundParameterType : uint32_t { Speed = 0, Pan = 1 };

// One node of the mixer tree: a fixed pool of voices, each playing one sound
// of the bank, plus child submixes whose output it adds to its own. The main
// thread starts, changes and stops voices; the audio thread mixes them
// (AudioSubmixMix.cpp). No lock is taken: a voice is handed to the audio
// thread by storing its serial last and handed back when the serial is 0.
class AudioSubmix {
public:
    static constexpr uint32_t noBuffer = 0xffffffffu;
    static constexpr uint64_t chunkFrames = 128;

    struct SoundFaderTarget {
        float target;
        bool fade;
    };

    struct SoundGainTarget {
        float target; // dB
        bool fade;
        float speed; // dB per second; 0 keeps the voice's rate
    };

    struct Channel {
        AudioShared<uint64_t> serial = 0; // 0: free or finished
        AudioShared<uint32_t> bufferID = 0;
        AudioShared<double> position = 0.0;
        SoundParameter speed{1.0f, 1.0f, 1.0f};
        GainParameter gain{0.0f, 0.0f, 60.0f};
        SoundParameter pan{0.0f, 0.0f, 1.0f};
        FrequencyParameter lowpass{20000.0f, 20000.0f, 10.0f};
        FrequencyParameter highpass{20.0f, 20.0f, 10.0f};
        AudioShared<uint8_t> loop = 0;
        AudioShared<uint8_t> muted = 0;
        AudioShared<uint8_t> paused = 0;
        // Audio thread only, except while the voice is free.
        AudioFilter lowpassFilter = AudioFilter::lowpass();
        AudioFilter highpassFilter = AudioFilter::highpass();
    };

    std::string name;
    AudioShared<uint8_t> paused = 0;
    AudioShared<uint8_t> muted = 0;
    uint64_t sampleRate = SampleRate;
    SoundBank* bank = nullptr;
    std::vector<AudioSubmix*> children;
    AudioFilter lowpassFilter = AudioFilter::lowpass();
    AudioFilter highpassFilter = AudioFilter::highpass();
    GainParameter gain{-6.0f, -6.0f, 6.0f};
    FrequencyParameter lowpass{20000.0f, 20000.0f, 1.0f};
    FrequencyParameter highpass{20.0f, 20.0f, 1.0f};
    std::vector<float> mixed;
    std::vector<float> scratch;

    AudioSubmix() = default;
    explicit AudioSubmix(std::string name) : name(std::move(name)) {}
    AudioSubmix(AudioSubmix const&) = delete;
    AudioSubmix& operator=(AudioSubmix const&) = delete;

    // Main thread.
    void init(uint8_t channelCount);
    void resetChannels();
    SoundID playSound(uint32_t bufferID, SoundParameters const& parameters, SoundFlags flags);
    void stopAllSounds();
    void recycleFinishedSounds();
    bool valid(SoundID id) const;
    void setSoundParameter(SoundID id, SoundParameterType type, SoundFaderTarget target);
    void setSoundGain(SoundID id, SoundGainTarget target);
    float getSoundGain(SoundID id) const;
    bool removeSound(SoundID id);

    size_t channelCount() const { return channels.size(); }
    Channel const& channel(size_t index) const { return channels[index]; }
    size_t freeChannelCount() const { return freeChannels.size(); }

    // Audio thread (AudioSubmixMix.cpp).
    void mix(uint64_t frameCount);
    void prepare(uint64_t frameCount);
    void mixChunk(uint64_t offset, uint64_t count);

private:
    uint64_t lastSerial = 0;
    std::vector<uint8_t> freeChannels;
    std::vector<Channel> channels;
    // Set by the audio thread while it reads or writes this submix's voices
    // during a chunk. The main thread frees a finished voice only while it is
    // clear, so a voice is never refilled under the audio thread's hands.
    AudioShared<uint8_t> audioThreadInVoices = 0;

    void mixVoice(Channel& voice, uint64_t serial, uint64_t offset, uint64_t count, bool silent);
    void waitForAudioThreadToLeaveVoices() const;
};
