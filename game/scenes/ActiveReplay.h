#pragma once

#include <cstdint>

#include "game/scenes/Replay.h"

class Actor;

// A replay running on one figure of a scene: as the track's times come due,
// the figure's speaker looks at each recorded point. The scene keeps one per
// started replay and passes on every removal, so a figure that leaves the
// world is forgotten and never reached again.
struct ActiveReplay {
    Replay const* replay = nullptr;
    // Null once the figure has left the world.
    Actor* actor = nullptr;
    // World game time at which the replay was started.
    float startTime = 0;
    int32_t nextEvent = 0;

    // Applies, in order, every event due by game time now (all of them in one
    // update when several are due); a finished replay does nothing.
    void update(float now);
    void actorRemoved(Actor* removed);
};
