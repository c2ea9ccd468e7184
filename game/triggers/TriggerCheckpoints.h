#pragma once

#include <cstdint>

#include "game/triggers/TriggerActor.h"

class CheckpointMark;

// "Collect all the dots". Chain mode (its first checkpoint names a checkpoint
// mark): walks the NextMark chain, taking each reached mark out of the world;
// true once no current mark is left. All mode: true when no checkpoint mark
// remains in the world.
class TriggerCheckpoints : public TriggerActor {
public:
    enum Mode : uint32_t { Chain = 0, All = 1 };

    TriggerCheckpoints(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    float think() override;
    bool eval() override;
    std::string text() override { return "Collect all the dots"; }
    bool isObjective() override { return true; }

    uint32_t firstCheckpointId = 0;
    CheckpointMark* current = nullptr;
    uint32_t mode = All;
};
