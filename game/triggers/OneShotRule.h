#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

class Game;

// A rule that acts once: it asks its trigger (key Trigger) every `interval`
// seconds and, as soon as the trigger holds, acts and leaves the world. It
// never thinks again once its trigger, or what it acts on, is gone.
class OneShotRule : public Actor {
public:
    OneShotRule(Game& game, LevelData::Object const& object, float interval);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::Rule; }
    void actorRemoved(Actor* a) override;

    Game& game;
    uint32_t triggerId = 0;
    Trigger* trigger = nullptr;

protected:
    // Whether what the rule acts on is still in the world.
    virtual bool hasTarget() const { return true; }
    virtual void act() = 0;

private:
    float interval;
};
