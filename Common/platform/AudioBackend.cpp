/*
 * Pulls sound from the connected source on SDL's audio thread: deviceCallback turns a byte count
 * into stereo frames and passes them through audioStreamCallback to play. The main thread and that
 * thread share the atomic source pointer, so the source can change while the device runs. The open
 * call tries the real driver first and the dummy one second, and close undoes whichever was
 * started.
 */
#include "Common/platform/AudioBackend.h"
#include "Common/platform/SampleRate.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

namespace {

void deviceCallback(void* user, Uint8* stream, int bytes) {
    // The stream is always interleaved stereo float: SDL converts for the device.
    audioStreamCallback(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)), 2, user);
}

} // namespace

void audioStreamCallback(float* buffer, int32_t frames, int32_t, void* user) {
    // A negative count becomes 0 here; cast straight to unsigned it would turn into a huge one.
    static_cast<AudioBackend*>(user)->play(buffer, uint64_t(std::max(frames, 0)));
}

void AudioBackend::connect(AudioSource* newSource) { source.store(newSource, std::memory_order_release); }

bool AudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Audio output: %s. The game goes on without sound.\n", SDL_GetError());
    } else if (openDevice()) {
        return true;
    } else {
        std::fprintf(stderr, "Audio output: %s. The game goes on without sound.\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Without a device the mix is still consumed at the output's pace, so
    // that sounds end, and what waits on them goes on, as with a device.
    if (SDL_AudioInit("dummy") == 0) {
        silentDriver = true;
        if (openDevice())
            return true;
        SDL_AudioQuit();
        silentDriver = false;
    }
    std::fprintf(stderr, "Audio output: no silent output either (%s); sounds never end.\n", SDL_GetError());
    return true;
}

bool AudioBackend::openDevice() {
    SDL_AudioSpec want{};
    want.freq = int(SampleRate);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = deviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0)
        return false;
    // SDL opens a device paused, so no buffer is requested until this call.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioBackend::close() {
    if (device == 0)
        return;
    // Closing waits for a running callback, so play has finished before the driver goes. The flag
    // then picks the call that matches how the driver was started.
    SDL_CloseAudioDevice(device);
    device = 0;
    if (silentDriver)
        SDL_AudioQuit();
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    silentDriver = false;
}

void AudioBackend::play(float* buffer, uint64_t frames) {
    if (AudioSource* from = source.load(std::memory_order_acquire))
        from->refill(buffer, frames);
    else
        std::fill(buffer, buffer + 2 * frames, 0.0f);
}
