#pragma once

#include <cstdint>
#include <string>

#include "game/triggers/TriggerActor.h"

// Starts when its link first holds (or at once without one) and becomes true
// when TimeLimit seconds of game time have passed; from then on it stays true.
class TriggerTimeLimit : public TriggerActor {
public:
    TriggerTimeLimit(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    float think() override;
    bool eval() override { return started && remaining == 0; }
    std::string text() override { return ownText; }
    bool isObjective() override { return ownObjective; }

    uint32_t linkId = 0;
    Trigger* linked = nullptr;
    uint8_t started = 0;
    float startTime = 0;
    float limit = 0;
    float remaining = 0;
    std::string ownText;
    uint8_t ownObjective = 0;
};
