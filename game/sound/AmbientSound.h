#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/sound/SoundHandle.h"
#include "game/world/Actor.h"

class Game;

// A recording placed in a level (grass atmosphere, crickets, rain, a saucer's
// hum), played once or looping at its own place or on an actor it follows.
// It waits for an optional trigger, then starts its sound, and leaves the
// world when a one-shot has ended or the followed actor has died.
class AmbientSound : public Actor {
public:
    AmbientSound(Game& game, LevelData::Object const& object);
    ~AmbientSound() override;

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::AmbientSound; }
    void actorRemoved(Actor* removed) override;

    Game& game;
    int32_t sound;
    bool loop;
    Vector2 position;
    int32_t triggerLink;
    int32_t followedLink;
    Trigger* trigger = nullptr;
    Actor* followed = nullptr;
    SoundHandle handle;
    bool started = false;

private:
    Vector2 sourcePosition();
};
