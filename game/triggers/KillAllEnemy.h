#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

class Game;

// A one-shot rule: once its trigger holds, every alien, brain, fur ball and
// robot takes 3 damage and the rule leaves the world.
class KillAllEnemy : public Actor {
public:
    KillAllEnemy(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::Rule; }
    void actorRemoved(Actor* a) override;

    Game& game;
    uint32_t triggerId = 0;
    Trigger* trigger = nullptr;
};
