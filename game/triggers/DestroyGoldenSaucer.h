#pragma once

#include "game/triggers/OneShotRule.h"

// A one-shot rule: once its trigger holds, the golden saucer takes 30 damage
// and the rule leaves the world.
class DestroyGoldenSaucer : public OneShotRule {
public:
    DestroyGoldenSaucer(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;

    Actor* saucer = nullptr;

private:
    bool hasTarget() const override { return saucer != nullptr; }
    void act() override;
};
