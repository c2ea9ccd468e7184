#pragma once

#include "game/levels/LevelData.h"
#include "game/sound/PlacedSound.h"
#include "game/sound/SoundHandle.h"

class Game;

// A recording placed in a level (grass atmosphere, crickets, rain, a saucer's
// hum), played once or looping at its own place or on an actor it follows.
// It waits for an optional trigger, then starts its sound, and leaves the
// world when a one-shot has ended or the followed actor has died.
class AmbientSound : public PlacedSound {
public:
    AmbientSound(Game& game, LevelData::Object const& object);
    ~AmbientSound() override;

    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::AmbientSound; }

    Game& game;
    int32_t sound;
    bool loop;
    SoundHandle handle;
    bool started = false;
};
