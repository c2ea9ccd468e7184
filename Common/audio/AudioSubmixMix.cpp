// The sample loops below are the audio thread's whole cost; let the compiler
// vectorise them in every build (the results stay bit-identical).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include "Common/audio/AudioSubmix.h"

#include "Common/audio/SoundBank.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// Audio-thread side of the submix: runs inside AudioMixer::refill, never
// allocates for requests of up to 4096 frames, never locks and never waits.

namespace {

// The source frame that output frame i of a chunk reads: the read position
// truncated, taken modulo the sound's length. A division per sample would
// cost more than the mixing itself, and the index leaves the sound at most
// once per chunk at normal speeds.
inline uint64_t sourceFrame(double position, double step, uint64_t i, uint64_t frames) {
    uint64_t j = uint64_t(position + double(i) * step);
    if (j >= frames) {
        j -= frames;
        if (j >= frames)
            j %= frames;
    }
    return j;
}

// At normal speed output frames read consecutive source frames: copied in
// runs up to the sound's end, then from its start again.
inline void readRun(int16_t const* samples, uint64_t channels, uint64_t first, uint64_t count, uint64_t frames,
                    float* out) {
    while (count > 0) {
        uint64_t run = std::min(count, frames - first);
        int16_t const* in = samples + channels * first;
        for (uint64_t k = 0; k < channels * run; ++k)
            out[k] = in[k];
        out += channels * run;
        count -= run;
        first = 0;
    }
}

} // namespace

void AudioSubmix::mix(uint64_t frameCount) {
    prepare(frameCount);
    for (uint64_t offset = 0; offset < frameCount; offset += chunkFrames)
        mixChunk(offset, std::min(chunkFrames, frameCount - offset));
}

void AudioSubmix::prepare(uint64_t frameCount) {
    mixed.resize(2 * frameCount);
    for (AudioSubmix* child : children)
        child->prepare(frameCount);
}

void AudioSubmix::mixChunk(uint64_t offset, uint64_t count) {
    assert(bank && count >= 1 && count <= chunkFrames);
    double dt = float(count) / float(sampleRate);
    gain.step(dt);
    lowpass.step(dt);
    highpass.step(dt);
    lowpassFilter.cutoff = lowpass.value;
    highpassFilter.cutoff = highpass.value;
    float g = gain.linear();
    bool silent = g <= 0.0f || muted.load();

    float* out = mixed.data() + 2 * offset;
    std::fill(out, out + 2 * count, 0.0f);

    audioThreadInVoices.store(1, std::memory_order_seq_cst);
    for (Channel& voice : channels) {
        if (voice.serial.load(std::memory_order_acquire) == 0 || voice.bufferID == noBuffer || voice.paused)
            continue;
        voice.speed.step(dt);
        voice.pan.step(dt);
        voice.gain.step(dt);
        voice.lowpass.step(dt);
        voice.highpass.step(dt);
    }
    for (Channel& voice : channels) {
        uint64_t serial = voice.serial.load(std::memory_order_acquire);
        if (serial != 0)
            mixVoice(voice, serial, offset, count, silent);
    }
    audioThreadInVoices.store(0, std::memory_order_seq_cst);

    for (AudioSubmix* child : children) {
        if (child->paused)
            continue;
        child->mixChunk(offset, count);
        if (silent)
            continue;
        float const* in = child->mixed.data() + 2 * offset;
        for (uint64_t k = 0; k < 2 * count; ++k)
            out[k] += in[k];
    }

    lowpassFilter.process2(out, count, float(sampleRate));
    highpassFilter.process2(out, count, float(sampleRate));
    if (!silent && g != 1.0f) {
        for (uint64_t k = 0; k < 2 * count; ++k)
            out[k] *= g;
    }
}

void AudioSubmix::mixVoice(Channel& voice, uint64_t serial, uint64_t offset, uint64_t count, bool silent) {
    uint32_t bufferID = voice.bufferID;
    if (bufferID == noBuffer || voice.paused)
        return;
    assert(bufferID < bank->bufferCount);
    SoundBankEntry const& entry = bank->buffers[bufferID];
    uint64_t frames = entry.channels ? entry.sampleCount / entry.channels : 0;
    double step = std::max(double(voice.speed.value.load()), 0.0);
    double position = voice.position;
    bool loop = voice.loop;

    // Only the voice's own serial may be cleared: the main thread may have
    // stopped it already, and a stopped voice is never reused mid-chunk.
    auto end = [&] {
        voice.position = double(frames);
        voice.serial.replace(serial, 0, std::memory_order_release);
    };

    // A looping empty sound would never leave this voice.
    if (frames == 0 || (!loop && double(frames) - position <= 0.0)) {
        end();
        return;
    }

    uint64_t c = count;
    if (!loop && step > 0.0) {
        double left = (double(frames) - position) / step;
        c = uint64_t(std::min(double(count), std::ceil(left)));
        while (c > 0 && position + double(c - 1) * step >= double(frames))
            --c;
        while (c < count && position + double(c) * step < double(frames))
            ++c;
    }

    float v = voice.gain.linear();
    if (!voice.muted && !silent && v > 0.0f && entry.samples && (entry.channels == 1 || entry.channels == 2)) {
        float p = std::clamp(voice.pan.value.load(), -1.0f, 1.0f);
        float leftFactor = 1.0f - std::max(p, 0.0f);
        float rightFactor = 1.0f - std::max(-p, 0.0f);
        voice.lowpassFilter.cutoff = voice.lowpass.value;
        voice.highpassFilter.cutoff = voice.highpass.value;
        float* out = mixed.data() + 2 * offset;
        float rate = float(sampleRate);
        int16_t const* samples = entry.samples;
        if (entry.channels == 1) {
            if (step == 1.0)
                readRun(samples, 1, uint64_t(position) % frames, c, frames, scratch.data());
            else
                for (uint64_t i = 0; i < c; ++i)
                    scratch[i] = samples[sourceFrame(position, step, i, frames)];
            voice.lowpassFilter.process1(scratch.data(), c, rate);
            voice.highpassFilter.process1(scratch.data(), c, rate);
            for (uint64_t i = 0; i < c; ++i) {
                out[2 * i] += scratch[i] * leftFactor * v;
                out[2 * i + 1] += scratch[i] * rightFactor * v;
            }
        } else {
            if (step == 1.0) {
                readRun(samples, 2, uint64_t(position) % frames, c, frames, scratch.data());
            } else {
                for (uint64_t i = 0; i < c; ++i) {
                    uint64_t j = sourceFrame(position, step, i, frames);
                    scratch[2 * i] = samples[2 * j];
                    scratch[2 * i + 1] = samples[2 * j + 1];
                }
            }
            voice.lowpassFilter.process2(scratch.data(), c, rate);
            voice.highpassFilter.process2(scratch.data(), c, rate);
            for (uint64_t i = 0; i < c; ++i) {
                out[2 * i] += scratch[2 * i] * leftFactor * v;
                out[2 * i + 1] += scratch[2 * i + 1] * rightFactor * v;
            }
        }
    }

    double next = position + double(c) * step;
    if (loop)
        voice.position = std::fmod(next, double(frames));
    else if (next >= double(frames))
        end();
    else
        voice.position = next;
}
