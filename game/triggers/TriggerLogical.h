#pragma once

#include <cstdint>
#include <vector>

#include "game/triggers/TriggerActor.h"

// Base of the and / or of up to ten inputs. Its objective flag is fixed when
// it links, from its children's flags as they stand then.
class TriggerLogical : public TriggerActor {
public:
    TriggerLogical(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    std::string text() override;
    bool isObjective() override { return anyChildObjective; }

    std::vector<uint32_t> inputIds;
    std::vector<Trigger*> children;
    uint8_t anyChildObjective = 0;
};
