#pragma once

#include "game/triggers/OneShotRule.h"

// A one-shot rule: once its trigger holds, every alien, brain, fur ball and
// robot takes 3 damage and the rule leaves the world.
class KillAllEnemy : public OneShotRule {
public:
    KillAllEnemy(Game& game, LevelData::Object const& object);

private:
    void act() override;
};
