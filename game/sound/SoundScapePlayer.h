#pragma once

#include "Common/Vector2.h"
#include "game/sound/SoundHandle.h"
#include "game/sound/SoundScape.h"

#include <vector>

// Runs one parsed soundscape, one command per call, with its sounds placed at
// a point in the world. It never stops its sounds by itself: discarding the
// player leaves them playing until the world's sounds are all stopped.
// Main thread.
class SoundScapePlayer {
public:
    struct Channel {
        int32_t number;
        SoundHandle sound;
    };

    std::vector<SoundScapeCommand> commands;
    std::vector<Channel> channels; // one per channel number ever played, never removed
    int32_t next = 0;
    float delayEnd = 0;
    int32_t waitedChannel = -1;
    bool keepalive = false;

    explicit SoundScapePlayer(std::vector<SoundScapeCommand> commands) : commands(std::move(commands)) {}

    void play(uint32_t sound, int32_t channel, bool loop, Vector2 position);
    void move(Vector2 position);
    // Runs one command; true when none is left.
    bool step(float now, Vector2 position);
    // Once per simulation step with the game time; true when the owner may
    // discard the player.
    bool update(float now, Vector2 position);

private:
    Channel* find(int32_t number);
};
