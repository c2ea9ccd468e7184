/*
 * Plays menu feedback on the mixer's interface submix: both named feedbacks go through play(),
 * which does nothing when there is no mixer, no interface bank or no buffer for the sound.
 */
#include "game/sound/UISound.h"

#include "Common/audio/AudioMixer.h"
#include "Common/audio/SoundBank.h"
#include "game/data/SoundCatalogue.h"
#include "game/sound/SoundOutput.h"

namespace UISound {

void hot() { play(Assets::Sound::MenuBlip); }

void press() { play(Assets::Sound::MenuClick); }

void play(uint32_t sound) {
    AudioMixer* mixer = SoundMixer();
    if (!mixer || !mixer->ui.bank)
        return;
    uint32_t bufferID = mixer->ui.bank->lookup(sound);
    if (bufferID == SoundBank::notFound)
        return;
    SoundParameters parameters;
    float level = LinearToGain(0.6f);
    parameters.gain = {level, level, 60.0f};
    mixer->ui.playSound(bufferID, parameters, {});
}

}
