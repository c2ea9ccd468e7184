#pragma once

// One statement of an enemy generator's spawn script: what it does and the
// numbers it was written with. Statements are made only by
// ParseEnemyGeneratorPattern and run one at a time by their generator.

#include "game/levels/Class.h"

#include <cstdint>

class EnemyGenerator;
class Game;
class Trigger;

struct EnemyGeneratorInstruction {
    enum Op : std::uint32_t { Spawn = 0, Delay = 1, Limit = 2, WaitTrigger = 3, Run = 4 };

    std::uint32_t op = Spawn;
    Class cls = Class::Unknown;
    std::int32_t count = 0;
    float interval = 0.0f;
    float delay = 0.0f;
    std::int32_t limit = 0;
    std::int32_t runPattern = 0;
    std::int32_t triggerId = 0;
    // Resolved at link; null while the id names no trigger.
    Trigger* trigger = nullptr;

    // Runs the statement for the repeat-th time; gives the seconds to wait
    // before running it again, or exactly -1 when it is done.
    float run(Game& game, EnemyGenerator& generator, std::int32_t repeat) const;
};
