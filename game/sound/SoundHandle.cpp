/*
 * Forwards a handle's requests to the game submix, treating a missing mixer like a sound that has
 * ended.
 */
#include "game/sound/SoundHandle.h"

#include "Common/audio/AudioMixer.h"
#include "game/sound/SoundOutput.h"

bool SoundHandle::playing() const {
    AudioMixer* mixer = SoundMixer();
    return !empty() && mixer && mixer->game.valid(id);
}

void SoundHandle::stop() {
    if (AudioMixer* mixer = SoundMixer(); mixer && !empty())
        mixer->game.removeSound(id);
    id = {};
}
