#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/sound/SoundScapePlayer.h"
#include "game/world/Actor.h"

class Game;

// Plays a soundscape script placed in a level, one command per step, at its
// own place or on an actor it follows. Leaving the world does not stop its
// sounds: loops it started play on until the world's sounds are stopped.
class SoundScapePlaybackActor : public Actor {
public:
    SoundScapePlaybackActor(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::SoundScapePlaybackActor; }
    void actorRemoved(Actor* removed) override;

    Game& game;
    SoundScapePlayer player;
    Vector2 position;
    int32_t triggerLink;
    int32_t followedLink;
    Trigger* trigger = nullptr;
    Actor* followed = nullptr;
    bool started = false;

private:
    Vector2 sourcePosition();
};
