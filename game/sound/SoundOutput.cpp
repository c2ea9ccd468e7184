#include "game/sound/SoundOutput.h"

namespace {

AudioMixer* connectedMixer = nullptr;

}

void ConnectSounds(AudioMixer* mixer) {
    connectedMixer = mixer;
}

AudioMixer* SoundMixer() {
    return connectedMixer;
}
