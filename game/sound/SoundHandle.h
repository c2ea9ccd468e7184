#pragma once

#include "Common/audio/SoundID.h"

// A handle to one playing voice of the game submix, to follow, test or stop
// it. Copyable; it does not own the voice: dropping a handle leaves the sound
// playing. A handle to a sound that has ended, or whose voice has been reused,
// reports not playing and is otherwise ignored.
struct SoundHandle {
    SoundID id;

    bool empty() const { return id.serial == 0; }
    bool playing() const;
    // Ends the sound if it still plays; the handle is empty afterwards.
    void stop();
};
