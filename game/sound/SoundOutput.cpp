/*
 * Keeps the one mixer pointer that sound code fetches at each use, null until ConnectSounds() sets
 * it.
 */
#include "game/sound/SoundOutput.h"

#include "Common/audio/AudioMixer.h"

namespace {

AudioMixer* connectedMixer = nullptr;

}

void ConnectSounds(AudioMixer* mixer) { connectedMixer = mixer; }

AudioMixer* SoundMixer() { return connectedMixer; }

void StopAllGameSounds() {
    if (connectedMixer)
        connectedMixer->game.stopAllSounds();
}
