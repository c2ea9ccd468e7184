#pragma once

#include "Common/audio/AudioMixer.h"
#include "game/data/SoundTable.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/SoundSet.h"

#include <vector>

// Wires a mixer over the generated bank for as long as it lives, so a test can
// read the voices the world's actors start on the game submix. Nothing is
// mixed: a voice stays as it was started until stopped.
struct GameVoices {
    AudioMixer mixer;

    GameVoices() {
        mixer.wire(&soundBank, false);
        ConnectSounds(&mixer);
    }
    ~GameVoices() { ConnectSounds(nullptr); }
    GameVoices(GameVoices const&) = delete;
    GameVoices& operator=(GameVoices const&) = delete;

    std::vector<AudioSubmix::Channel const*> playing() const {
        std::vector<AudioSubmix::Channel const*> voices;
        for (size_t i = 0; i < mixer.game.channelCount(); ++i)
            if (mixer.game.channel(i).serial != 0)
                voices.push_back(&mixer.game.channel(i));
        return voices;
    }

    // Whether a voice plays one of the set's members.
    static bool playsOneOf(AudioSubmix::Channel const& voice, SoundSet set) {
        for (size_t i = 0; i < set.count; ++i)
            if (voice.bufferID == soundBank.lookup(set.ids[i]))
                return true;
        return false;
    }
};
