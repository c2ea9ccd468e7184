#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

// What a sound placed in a level shares with the others: its place, or the
// actor it follows, and the optional trigger it waits for. When the followed
// actor leaves the world the sound stays at that actor's last place. When and
// what to play is left to each kind of placed sound.
class PlacedSound : public Actor {
public:
    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* removed) override;

    Vector2 position;
    int32_t triggerLink;
    int32_t followedLink;
    Trigger* trigger = nullptr;
    Actor* followed = nullptr;

protected:
    explicit PlacedSound(LevelData::Object const& object);

    Vector2 sourcePosition();
};
