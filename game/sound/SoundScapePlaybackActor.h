#pragma once

#include "game/levels/LevelData.h"
#include "game/sound/PlacedSound.h"
#include "game/sound/SoundScapePlayer.h"

class Game;

// Plays a soundscape script placed in a level, one command per step, at its
// own place or on an actor it follows. Leaving the world does not stop its
// sounds: loops it started play on until the world's sounds are stopped.
class SoundScapePlaybackActor : public PlacedSound {
public:
    SoundScapePlaybackActor(Game& game, LevelData::Object const& object);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::SoundScapePlaybackActor; }

    Game& game;
    SoundScapePlayer player;
    bool started = false;
};
