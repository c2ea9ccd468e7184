/*
 * Tests one actor, found by id, and stores no result, so the answer follows the actor's present
 * state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/triggers/TriggerActor.h"

// The watched actor is in the world and alive.
class TriggerEnergy : public TriggerActor {
public:
    TriggerEnergy(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    bool eval() override { return watched && watched->isAlive(); }
    std::string text() override { return ownText; }
    bool isObjective() override { return ownObjective; }

    uint32_t watchedId = 0;
    // Not owned. It is null before link and again after the actor's removal, and eval is then
    // false.
    Actor* watched = nullptr;
    std::string ownText;
    uint8_t ownObjective = 0;
};
