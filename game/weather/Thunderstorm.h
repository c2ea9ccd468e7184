#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

class Game;
class Trigger;

// A storm that lights the screen with random flashes, each followed by
// thunder; a trigger, when linked, says while it rages.
class Thunderstorm : public Actor {
public:
    Thunderstorm(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::Thunderstorm; }
    void actorRemoved(Actor* removed) override;

private:
    Game& game;
    float flashInterval; // mean seconds between flashes
    int32_t triggerId;
    Trigger* trigger = nullptr;
};
