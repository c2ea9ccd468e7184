#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/LevelLoader.h"

class CampaignRoster;
class Game;

// Puts a level record into a world that holds no level (a new one, or one
// just emptied with Game::clear): the tile map, the collision map's size, the
// world's level index, mine-detector flag, grenades and money, the level's
// actors with soldiers drawn from the roster, and the path-search nodes. What
// belongs to a screen (cameras, captions, the player's controls) is left to
// the caller.
LevelActorCounts startLevelWorld(Game& game, LevelData const& level, uint32_t levelIndex, CampaignRoster& roster);
