#pragma once

#include <cstdint>

#include "game/triggers/TriggerActor.h"

// "Collect pickup": the watched pickup has been collected; stays true after
// the pickup has left the world.
class TriggerPickup : public TriggerActor {
public:
    TriggerPickup(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    bool eval() override;
    std::string text() override { return "Collect pickup"; }
    bool isObjective() override { return ownObjective; }

    uint32_t watchedId = 0;
    Actor* watched = nullptr;
    uint8_t collected = 0;
    uint8_t ownObjective = 0;

private:
    static bool isCollected(Actor& a);
};
