/*
 * Sets up the mixer tree: the root and its three submixes get their names, sound bank and voices
 * before the root's child list links them.
 */
#include "Common/audio/AudioMixer.h"

#include <initializer_list>

void AudioMixer::wire(SoundBank* soundBank, bool mute) {
    name = "master";
    ui.name = "ui";
    music.name = "music";
    game.name = "game";
    for (AudioSubmix* submix : {static_cast<AudioSubmix*>(this), &ui, &music, &game})
        submix->bank = soundBank;
    game.init(64);
    ui.init(8);
    music.init(8);
    init(8);
    // An attack this short follows a rising peak at once.
    limiter.configure({0.0001f, 10.0f, 32600.0f});
    children = {&ui, &music, &game};
    muted = mute ? 1 : 0;
}
