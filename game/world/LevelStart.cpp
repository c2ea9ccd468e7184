/*
 * Prepares a world in dependency order. The search nodes come last because they are laid out from
 * levelSize and placed by probing the bodies that the actors have registered.
 */
#include "game/world/LevelStart.h"

#include "Common/IVector2.h"
#include "game/world/Game.h"

LevelActorCounts startLevelWorld(Game& game, LevelData const& level, uint32_t levelIndex, CampaignRoster& roster) {
    game.tilemap.create(IVector2(level.width, level.height), IVector2(level.tileWidth, level.tileHeight), level.tiles);
    game.map.levelSize = level.size;
    game.levelIndex = levelIndex;
    game.mineDetector = level.mineDetector;
    game.grenades = level.grenades;
    game.money = 0;
    LevelActorCounts counts = createLevelActors(game, level, roster);
    game.map.buildSearchNodes();
    return counts;
}
