#pragma once

#include "Common/IVector2.h"
#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelData.h"
#include "game/world/Game.h"
#include "game/world/LevelLoader.h"

// Starts a level in a world the way the shell does at level start.
inline LevelActorCounts startLevel(Game& game, LevelData const& level, CampaignRoster& roster) {
    game.clear();
    game.tilemap.create(IVector2(level.width, level.height), IVector2(level.tileWidth, level.tileHeight), level.tiles);
    game.map.levelSize = level.size;
    game.grenades = level.grenades;
    game.mineDetector = level.mineDetector;
    game.money = 0;
    LevelActorCounts counts = createLevelActors(game, level, roster);
    game.map.buildSearchNodes();
    return counts;
}
