#pragma once

#include "game/weapons/TargetFilterEnemy.h"

// The targets of aliens, brains, fur balls and robots: what an enemy accepts,
// not swimming in deep water, and in clear sight.
class TargetFilterEnemyVisible : public TargetFilterEnemy {
public:
    using TargetFilterEnemy::TargetFilterEnemy;

    bool acceptTarget(Actor& a) const override;
};
