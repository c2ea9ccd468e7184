#include "Common/audio/AudioSubmix.h"

#include "Common/audio/SoundBank.h"

#include <cassert>
#include <thread>

// Main-thread side of the submix. Stores that end or reset a voice are
// sequentially consistent so that, together with audioThreadInVoices, the
// audio thread either sees a voice's old serial while the main thread keeps
// its hands off, or sees the serial the main thread stored since.

void AudioSubmix::init(uint8_t channelCount) {
    channels.assign(channelCount, Channel{});
    freeChannels.reserve(channelCount);
    mixed.reserve(8192);
    scratch.assign(2 * chunkFrames, 0.0f);
    resetChannels();
}

void AudioSubmix::resetChannels() {
    for (Channel& voice : channels)
        voice.serial.store(0, std::memory_order_seq_cst);
    // The audio thread may be halfway through a voice it read before the
    // stores above; it must be done with it before the voice is refilled.
    waitForAudioThreadToLeaveVoices();
    freeChannels.clear();
    for (size_t i = 0; i < channels.size(); ++i) {
        channels[i].bufferID = noBuffer;
        freeChannels.push_back(uint8_t(i));
    }
    lastSerial = 0;
}

SoundID AudioSubmix::playSound(uint32_t bufferID, SoundParameters const& parameters, SoundFlags flags) {
    assert(bank);
    if (bufferID == noBuffer || bufferID >= bank->bufferCount)
        return {};
    if (freeChannels.empty())
        return {};
    uint8_t index = freeChannels.back();
    freeChannels.pop_back();
    ++lastSerial;

    Channel& voice = channels[index];
    voice.bufferID = bufferID;
    voice.position = 0.0;
    voice.speed = parameters.speed;
    voice.gain = parameters.gain;
    voice.pan = parameters.pan;
    voice.lowpass = parameters.lowpass;
    voice.highpass = parameters.highpass;
    voice.loop = flags.loop;
    voice.muted = flags.muted;
    voice.paused = flags.paused;
    voice.lowpassFilter.bypass = 1.0f;
    voice.highpassFilter.bypass = 1.0f;
    // Publishes the voice: the audio thread reads nothing else before this.
    voice.serial.store(lastSerial, std::memory_order_release);
    return {index, lastSerial};
}

void AudioSubmix::stopAllSounds() {
    for (AudioSubmix* child : children)
        child->stopAllSounds();
    resetChannels();
}

void AudioSubmix::recycleFinishedSounds() {
    for (AudioSubmix* child : children)
        child->recycleFinishedSounds();
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& voice = channels[i];
        if (voice.serial.load(std::memory_order_seq_cst) != 0 || voice.bufferID == noBuffer)
            continue;
        // Still being read this chunk: try again next frame.
        if (audioThreadInVoices.load(std::memory_order_seq_cst))
            continue;
        voice.bufferID = noBuffer;
        freeChannels.push_back(uint8_t(i));
    }
}

bool AudioSubmix::valid(SoundID id) const {
    return id.serial != 0 && id.channel < channels.size() &&
           channels[id.channel].serial.load(std::memory_order_acquire) == id.serial;
}

void AudioSubmix::setSoundParameter(SoundID id, SoundParameterType type, SoundFaderTarget target) {
    if (!valid(id))
        return;
    SoundParameter& parameter =
        type == SoundParameterType::Speed ? channels[id.channel].speed : channels[id.channel].pan;
    parameter.target = target.target;
    if (!target.fade)
        parameter.value = target.target;
}

void AudioSubmix::setSoundGain(SoundID id, SoundGainTarget target) {
    if (!valid(id))
        return;
    GainParameter& gain = channels[id.channel].gain;
    gain.target = target.target;
    if (target.speed > 0.0f)
        gain.rate = target.speed;
    if (!target.fade)
        gain.value = target.target;
}

float AudioSubmix::getSoundGain(SoundID id) const {
    if (!valid(id))
        return GainParameter::silence;
    return channels[id.channel].gain.value;
}

bool AudioSubmix::removeSound(SoundID id) {
    if (!valid(id))
        return false;
    channels[id.channel].serial.store(0, std::memory_order_seq_cst);
    return true;
}

void AudioSubmix::waitForAudioThreadToLeaveVoices() const {
    // The audio thread holds the flag for one pass over the voices of one
    // chunk, a few microseconds; the main thread may wait, the audio thread never.
    while (audioThreadInVoices.load(std::memory_order_seq_cst))
        std::this_thread::yield();
}
