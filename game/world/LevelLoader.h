#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"

class CampaignRoster;
class Game;

struct LevelActorCounts {
    uint32_t created = 0;
    uint32_t skipped = 0;

    // Skipped in the high half.
    uint64_t packed() const { return (uint64_t(skipped) << 32) | created; }
};

// Turns a level record into the actors of an empty world: one actor per
// object whose class has a builder, the static water and land bodies of the
// tiles, four border bodies, one soldier per player-start mark; then links
// the loaded actors by object id and finds the win and lose triggers.
LevelActorCounts createLevelActors(Game& game, LevelData const& level, CampaignRoster& roster);
