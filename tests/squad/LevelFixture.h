#pragma once

#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelData.h"
#include "game/world/Game.h"
#include "game/world/LevelStart.h"

// Starts a level in a world with the game's own level start, as the shell
// does without its cameras and captions. No test reads the level index.
inline LevelActorCounts startLevel(Game& game, LevelData const& level, CampaignRoster& roster) {
    game.clear();
    return startLevelWorld(game, level, 0, roster);
}
