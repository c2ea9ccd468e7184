#pragma once

#include "Common/audio/SoundID.h"
#include "game/sound/MusicTrack.h"

class AudioSubmix;

// Plays one music track at a time on the music submix. A new track waits
// until the old one has faded out, so tracks never overlap. The shell asks
// for its screen's track every frame; asking again for the same track
// changes nothing. Main thread.
class Music {
public:
    struct Slot {
        MusicTrack track;
        uint32_t bufferID = 0xffffffffu;
        SoundID voice;
    };

    AudioSubmix* submix = nullptr; // set by start-up before the first frame
    Slot current;                  // playing or fading out
    Slot requested;                // to follow; the same sound as current when nothing is pending

    void play(MusicTrack track);
    void stop();
    void update();
};
