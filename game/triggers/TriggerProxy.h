#pragma once

#include <cstdint>

#include "game/triggers/TriggerActor.h"

// A trigger that forwards to one linked trigger (the object's Trigger key).
// Base of win, lose, not, the delays and the switch.
class TriggerProxy : public TriggerActor {
public:
    TriggerProxy(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    bool eval() override;
    std::string text() override;
    bool isObjective() override;

    uint32_t linkId = 0;
    Trigger* linked = nullptr;
};
