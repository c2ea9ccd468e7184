#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

class Game;

// A one-shot rule: once its trigger holds, the golden saucer takes 30 damage
// and the rule leaves the world.
class DestroyGoldenSaucer : public Actor {
public:
    DestroyGoldenSaucer(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::Rule; }
    void actorRemoved(Actor* a) override;

    Game& game;
    uint32_t triggerId = 0;
    Trigger* trigger = nullptr;
    Actor* saucer = nullptr;
};
