#pragma once

#include <cstdint>
#include <string>

#include "game/triggers/TriggerActor.h"

// True while its Trigger link holds and the watched vehicle has run over at
// least RunOverCount bodies. The link is evaluated first, every time.
class TriggerRunOverCount : public TriggerActor {
public:
    TriggerRunOverCount(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    bool eval() override;
    std::string text() override { return ownText; }
    bool isObjective() override { return ownObjective; }

    uint32_t watchedId = 0;
    Actor* watched = nullptr;
    uint32_t linkId = 0;
    Trigger* linked = nullptr;
    std::string ownText;
    uint8_t ownObjective = 0;
    int32_t count = 0;
};
